#pragma once
// A run's end, taken into the player's progress: totals, the song's bests, the taps' timings and
// the history, saved on the store's worker at once, so that a run's result outlives a crash
// straight after its end screen.
#include <string>

#include "game/progress/PlayerProgress.h"
#include "game/progress/RunResults.h"

struct FinishedRun {
    std::string song;   // see PlayerProgress::Best
    std::string title;  // the song's name as its entry shows it
    std::string mode;   // "1p" or "2p"
    RunResults results;
    int winner = 0;     // two players: 1 or 2
    // The windows of the week the run ended in, ms either side of the crossing.
    float goodMs = 0, perfectMs = 0;
};

// Adds the run to `progress`; true when it beat an earlier run of its song and mode (the week
// reached, the notes passed or the longest streak; for two players, the notes or the streak).
bool AddRun(PlayerProgress& progress, const FinishedRun& run);

// Adds the run to the player's record and saves it; true for a new best.
bool RecordRun(const FinishedRun& run);
