#pragma once
// One entry of the two-player song list: the same entry as the single-player one, with the same
// unlocks, whose best is the two-player round's.
#include "game/flow/SongItem.h"

class SongItem2p : public SongItem {
protected:
    const char* mode() const override { return "2p"; }
};
