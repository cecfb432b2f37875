#pragma once
// A tap that passed a note, as the round controllers announce it: whose lane, its grade, and
// how far off the note's exact crossing of the check point it came.
#include "game/shared/TypeNote.h"

struct JudgedTap {
    bool playerOne = true;
    TypeNote lane = TypeNote::Left;
    int grade = 0;       // 1 Perfect, 2 Good
    double instant = 0;  // on the game's clock, the input offset already taken off
    double timing = 0;   // seconds after the crossing; negative when early
};
