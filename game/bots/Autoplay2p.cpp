/*
 * Keeps the tally of an autoplayed two-player round: passes arrive as events between OnEnable and
 * OnDisable, while observe reads wins and the highest week from the controller.
 */
#include "game/bots/Autoplay2p.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/Time.h"

using platform::GameObject;
using State = RoundController::GameState;

std::string Autoplay2p::Summary() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", platform::Time::realtimeSinceStartup());
    return std::string("autoplay: ") + seconds + ", week " + std::to_string(tally_.highestWeek) +
           " reached, " + std::to_string(tally_.wonByOne + tally_.wonByTwo) + " rounds won (" +
           std::to_string(tally_.wonByOne) + " by player one, " + std::to_string(tally_.wonByTwo) +
           " by player two), " + std::to_string(tally_.passedByOne) + " and " +
           std::to_string(tally_.passedByTwo) + " notes passed";
}

void Autoplay2p::OnEnable() {
    passes_ = RoundController::onTapJudged.Subscribe(
        [this](const JudgedTap& tap) { ++(tap.playerOne ? tally_.passedByOne : tally_.passedByTwo); });
}

void Autoplay2p::OnDisable() {
    // The handler holds `this`, so it must not outlast the bot.
    RoundController::onTapJudged.Unsubscribe(passes_);
}

void Autoplay2p::observe() {
    const RoundController& game = *round();
    tally_.highestWeek = std::max(tally_.highestWeek, game.currentWeek);
    if (game.gameState != lastState_) {
        // Counted on the change of state, so an end screen that stays up is one win. A balance
        // above 0 is player one's, any other player two's.
        if (game.gameState == State::GAMEOVER) ++(game.notesPass > 0 ? tally_.wonByOne : tally_.wonByTwo);
        lastState_ = game.gameState;
    }
}

float Autoplay2p::hitRateOf(const RisingNote& note) const {
    return note.playerOne() ? hitRate : hitRate2;
}
