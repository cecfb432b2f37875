/*
 * Each label is tested on its own, so a screen lacking some still gets the others filled in.
 */
#include "game/shared/RunResultsText.h"

#include <string>

void ShowRunResults(const PlayerRun& run, const platform::Ref<platform::Text>& perfect,
                    const platform::Ref<platform::Text>& good, const platform::Ref<platform::Text>& miss,
                    const platform::Ref<platform::Text>& streak, const platform::Ref<platform::Text>& timing) {
    if (perfect) perfect->text("Perfect: " + std::to_string(run.perfect));
    if (good) good->text("Good: " + std::to_string(run.good));
    if (miss) miss->text("Miss: " + std::to_string(run.miss));
    if (streak) streak->text("Streak: " + std::to_string(run.longestStreak));
    // TimingText supplies the whole line, so no prefix is added as for the counts above.
    if (timing) timing->text(TimingText(run));
}
