#include "game/round/UIControllerLumbra.h"

#include <string>

#include "game/shared/RoundController.h"
#include "game/shared/NewBest.h"

void UIControllerLumbra::ShowNextWeek() {
    RoundScreens::ShowNextWeek();
    // The week has already advanced: to 0 once the last week of the table is passed.
    if (nextWeekHint)
        nextWeekHint->text(round().currentWeek == 0 ? "All weeks passed! Back to the first week"
                                                                           : "The next week is faster");
}

void UIControllerLumbra::ShowWeekReached(int week) {
    if (weekReachedText) weekReachedText->text("Reached week " + std::to_string(week));
}

void UIControllerLumbra::ShowResults(const PlayerRun& run, bool beaten) {
    if (perfect) perfect->text("Perfect: " + std::to_string(run.perfect));
    if (good) good->text("Good: " + std::to_string(run.good));
    if (miss) miss->text("Miss: " + std::to_string(run.miss));
    if (streak) streak->text("Streak: " + std::to_string(run.longestStreak));
    if (timing) timing->text(TimingText(run));
    ShowNewBest(newBest, beaten);
}
