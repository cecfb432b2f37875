#pragma once
// What a run has done so far, counted as the round goes: every player's grades, misses, passes
// and streaks, and the timing of each judged tap; the weeks passed, the week reached and the
// time played. The round controllers count into it; the end screens and the player's progress
// read it when the run ends.
#include <array>
#include <string>
#include <vector>

struct PlayerRun {
    int perfect = 0;
    int good = 0;
    int miss = 0;
    int streak = 0;         // passes since the last miss
    int longestStreak = 0;  // the longest run of passes without a miss
    // Each judged tap's timing in milliseconds from the note's exact crossing: negative early,
    // positive late.
    std::vector<float> timings;

    int passes() const { return perfect + good; }
    // A pass: grade 1 is Perfect, 2 Good.
    void Pass(int grade, float timingMs);
    void Miss();
    // The mean timing (early below 0) and its standard deviation; 0 without taps.
    float meanMs() const;
    float spreadMs() const;
};

struct RunResults {
    std::array<PlayerRun, 2> players;  // player one, player two
    int weeksPassed = 0;
    int weekReached = 0;
    double secondsPlayed = 0;

    PlayerRun& player(bool playerOne) { return players[playerOne ? 0 : 1]; }
    const PlayerRun& player(bool playerOne) const { return players[playerOne ? 0 : 1]; }
};

// The end screen's words: "Timing: 12 ms late, ±31 ms", "Timing: 8 ms early, ±20 ms",
// "Timing: on time, ±5 ms", or "Timing: no taps".
std::string TimingText(const PlayerRun& run);
