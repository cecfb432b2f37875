/*
 * Counts one player's passes and misses and turns the tap timings into a mean, a spread and a line
 * of text. Only a pass stores a timing, so misses leave the averages alone.
 */
#include "game/progress/RunResults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void PlayerRun::Pass(int grade, float timingMs) {
    ++(grade == 1 ? perfect : good);
    // The streak grows before the comparison, so the current pass counts: 4 and 4 become 5 and 5.
    longestStreak = std::max(longestStreak, ++streak);
    timings.push_back(timingMs);
}

void PlayerRun::Miss() {
    ++miss;
    streak = 0;
}

float PlayerRun::meanMs() const {
    if (timings.empty()) return 0;
    double sum = 0;
    for (const float t : timings) sum += t;
    return static_cast<float>(sum / static_cast<double>(timings.size()));
}

float PlayerRun::spreadMs() const {
    if (timings.empty()) return 0;
    const double mean = meanMs();
    double squares = 0;
    for (const float t : timings) squares += (t - mean) * (t - mean);
    // Divides by the full count: taps at -10 and 30 ms have mean 10 and spread 20.
    return static_cast<float>(std::sqrt(squares / static_cast<double>(timings.size())));
}

std::string TimingText(const PlayerRun& run) {
    if (run.timings.empty()) return "Timing: no taps";
    // Rounded before the choice of words, so a mean of -0.4 ms reads "on time".
    const long mean = std::lround(run.meanMs());
    const long spread = std::lround(run.spreadMs());
    char text[96];
    if (mean == 0)
        std::snprintf(text, sizeof text, "Timing: on time, \u00b1%ld ms", spread);
    else
        std::snprintf(text, sizeof text, "Timing: %ld ms %s, \u00b1%ld ms", std::labs(mean), mean < 0 ? "early" : "late",
                      spread);
    return text;
}
