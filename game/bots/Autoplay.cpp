#include "game/bots/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/Time.h"

using platform::GameObject;
using State = RoundController::GameState;

namespace {

// Only a count of 1 takes the singular; 0 reads as `0 notes`.
std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string Autoplay::Summary() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", platform::Time::realtimeSinceStartup());
    return std::string("autoplay: ") + seconds + ", week " + std::to_string(tally_.highestWeek) +
           " reached, " + counted(tally_.weeksPassed, "week", "weeks") + " passed, " +
           counted(tally_.notesPassed, "note", "notes") + " passed, " + std::to_string(tally_.notesMissed) +
           " missed, " + counted(tally_.runsLost, "run", "runs") + " lost";
}

// Passes and misses only ever grow by one at a time until a new week or a lost run sets them
// back to 0, so every rise is counted and a fall just moves the baseline.
void Autoplay::observe() {
    const RoundController& game = *round();
    if (game.gameState != lastState_) {
        if (game.gameState == State::PLAYING)
            tally_.highestWeek = std::max(tally_.highestWeek, game.currentWeek);
        if (game.gameState == State::PAUSE) ++tally_.weeksPassed;
        if (game.gameState == State::GAMEOVER) ++tally_.runsLost;
        lastState_ = game.gameState;
    }
    tally_.notesPassed += std::max(0, game.notesPass - lastPass_);
    tally_.notesMissed += std::max(0, game.notesMiss - lastMiss_);
    lastPass_ = game.notesPass;
    lastMiss_ = game.notesMiss;
}

PlayerBot::Spread Autoplay::spread() const {
    return normalTiming ? PlayerBot::Spread::Normal : PlayerBot::Spread::Uniform;
}

// The next-week card comes between the end screen and the tap to play.
GameObject* Autoplay::shownButton() {
    const RoundScreens& ui = *screens();
    if (!PlayerBot::Shown(ui.endGameScreen) && PlayerBot::Shown(ui.nextWeekPanel))
        return PlayerBot::Shown(nextWeek) ? nextWeek.get() : nullptr;
    return RoundBot::shownButton();
}
