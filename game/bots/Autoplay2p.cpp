#include "game/bots/Autoplay2p.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/round2p/NoteLumbra2p.h"
#include "game/round2p/UIControllerLumbra2p.h"
#include "game/shared/Lanes.h"
#include "platform/core/Time.h"

using platform::GameObject;
using State = GameControllerLumbra2p::GameState;

namespace {

bool ofPlayerOne(const RisingNote& note) {
    return static_cast<const NoteLumbra2p&>(note).isP1;
}

}  // namespace

std::string Autoplay2p::Summary() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", platform::Time::realtimeSinceStartup());
    return std::string("autoplay: ") + seconds + ", week " + std::to_string(tally_.highestWeek) +
           " reached, " + std::to_string(tally_.wonByOne + tally_.wonByTwo) + " rounds won (" +
           std::to_string(tally_.wonByOne) + " by player one, " + std::to_string(tally_.wonByTwo) +
           " by player two), " + std::to_string(tally_.passedByOne) + " and " +
           std::to_string(tally_.passedByTwo) + " notes passed";
}

RoundScreens* Autoplay2p::screens() const {
    return UIControllerLumbra2p::Instance.get();
}

void Autoplay2p::OnEnable() {
    passes_ = RoundController::onTapJudged.Subscribe(
        [this](const JudgedTap& tap) { ++(tap.playerOne ? tally_.passedByOne : tally_.passedByTwo); });
}

void Autoplay2p::OnDisable() {
    RoundController::onTapJudged.Unsubscribe(passes_);
}

void Autoplay2p::observe() {
    const GameControllerLumbra2p& game = *GameControllerLumbra2p::Instance;
    tally_.highestWeek = std::max(tally_.highestWeek, game.currentWeek);
    if (game.gameState != lastState_) {
        if (game.gameState == State::GAMEOVER) ++(game.notesPass > 0 ? tally_.wonByOne : tally_.wonByTwo);
        lastState_ = game.gameState;
    }
}

float Autoplay2p::hitRateOf(const RisingNote& note) const {
    return ofPlayerOne(note) ? hitRate : hitRate2;
}

const GameObject& Autoplay2p::checkPointOf(const RisingNote& note) const {
    const GameControllerLumbra2p& game = *GameControllerLumbra2p::Instance;
    return ofPlayerOne(note) ? *ForLane(note.typeNote, game.checkLeft, game.checkUp, game.checkDown, game.checkRight)
                             : *ForLane(note.typeNote, game.checkLeft2, game.checkUp2, game.checkDown2,
                                        game.checkRight2);
}

// Player two's lane buttons are plain scene buttons beside player one's.
GameObject* Autoplay2p::laneButtonOf(const RisingNote& note) const {
    const UIControllerLumbra2p& ui = *UIControllerLumbra2p::Instance;
    if (ofPlayerOne(note)) return ForLane(note.typeNote, ui.left, ui.up, ui.down, ui.right).get();
    static constexpr const char* names[] = {"Left2", "Up2", "Down2", "Right2"};
    platform::Transform* button = ui.buttonPanel->transform().Find(names[static_cast<int>(note.typeNote)]);
    return button ? &button->gameObject() : nullptr;
}
