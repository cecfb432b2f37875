/*
 * Writes the single-player round's own texts on top of the shared screens and hands shared code
 * the live controller through round(). Start publishes Instance, which has to happen before other
 * code reads it.
 */
#include "game/round/UIControllerLumbra.h"

#include <string>

#include "game/round/GameControllerLumbra.h"

platform::Ref<UIControllerLumbra> UIControllerLumbra::Instance;

void UIControllerLumbra::Start() {
    Instance = this;
}

void UIControllerLumbra::ShowNextWeek() {
    RoundScreens::ShowNextWeek();
    // The week has already advanced: to 0 once the last week of the table is passed.
    if (nextWeekHint)
        nextWeekHint->text(GameControllerLumbra::Instance->currentWeek == 0 ? "All weeks passed! Back to the first week"
                                                                           : "The next week is faster");
}

// Without the label nothing is shown; the number is printed as it comes, so week 0 reads "Reached
// week 0".
void UIControllerLumbra::ShowWeekReached(int week) {
    if (weekReachedText) weekReachedText->text("Reached week " + std::to_string(week));
}

RoundController& UIControllerLumbra::round() const {
    return *GameControllerLumbra::Instance;
}
