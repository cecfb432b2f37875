/*
 * Fills the single-player round's own labels and its results panel, on top of what RoundScreens
 * shows. The hint and the week label are skipped when they aren't set.
 */
#include "game/round/UIControllerLumbra.h"

#include <string>

#include "game/shared/RoundController.h"
#include "game/shared/NewBest.h"
#include "game/shared/RunResultsText.h"

void UIControllerLumbra::ShowNextWeek() {
    RoundScreens::ShowNextWeek();
    // The week has already advanced: to 0 once the last week of the table is passed.
    if (nextWeekHint)
        nextWeekHint->text(round().currentWeek == 0 ? "All weeks passed! Back to the first week"
                                                                           : "The next week is faster");
}

void UIControllerLumbra::ShowWeekReached(int week) {
    // The number is printed as given, with nothing added: 3 reads "Reached week 3".
    if (weekReachedText) weekReachedText->text("Reached week " + std::to_string(week));
}

void UIControllerLumbra::ShowResults(const PlayerRun& run, bool beaten) {
    ShowRunResults(run, perfect, good, miss, streak, timing);
    ShowNewBest(newBest, beaten);
}
