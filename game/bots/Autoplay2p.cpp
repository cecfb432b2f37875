#include "game/bots/Autoplay2p.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/round2p/NoteLumbra2p.h"
#include "game/round2p/UIControllerLumbra2p.h"
#include "game/shared/Lanes.h"
#include "platform/core/Pointer.h"
#include "platform/core/Time.h"
#include "platform/runtime/RunOptions.h"

using platform::GameObject;
using State = GameControllerLumbra2p::GameState;

namespace {

constexpr auto shown = PlayerBot::Shown;

// Player two's lane buttons are plain scene buttons beside player one's.
GameObject* laneButton(bool isP1, TypeNote lane) {
    const UIControllerLumbra2p& ui = *UIControllerLumbra2p::Instance;
    if (isP1) return ForLane(lane, ui.left, ui.up, ui.down, ui.right).get();
    static constexpr const char* names[] = {"Left2", "Up2", "Down2", "Right2"};
    platform::Transform* button = ui.buttonPanel->transform().Find(names[static_cast<int>(lane)]);
    return button ? &button->gameObject() : nullptr;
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

void Autoplay2p::Start() {
    if (!platform::RunOptions().autoplay) enabled(false);
}

void Autoplay2p::Update() {
    if (!GameControllerLumbra2p::Instance || !UIControllerLumbra2p::Instance) return;
    if (!UIControllerLumbra2p::Instance->currentScreen) return;
    observe();
    tapLanes();
    if (GameObject* button = bot_.PressWhenReady(shownButton(), reactionTime)) click(*button);
}

void Autoplay2p::OnApplicationQuit() {
    if (!platform::RunOptions().autoplay) return;
    std::printf("%s\n", Summary().c_str());
    std::fflush(stdout);
}

// A pass moves the balance by one; the reset after a win jumps it back to the middle, which is
// no one's pass.
void Autoplay2p::observe() {
    const GameControllerLumbra2p& game = *GameControllerLumbra2p::Instance;
    tally_.highestWeek = std::max(tally_.highestWeek, game.currentWeek);
    if (game.gameState != lastState_) {
        if (game.gameState == State::GAMEOVER) ++(game.notesPass > 0 ? tally_.wonByOne : tally_.wonByTwo);
        lastState_ = game.gameState;
    }
    if (lastBalance_ >= 0 && game.notesPass == lastBalance_ + 1) ++tally_.passedByOne;
    if (lastBalance_ >= 0 && game.notesPass == lastBalance_ - 1) ++tally_.passedByTwo;
    lastBalance_ = game.notesPass;
}

void Autoplay2p::tapLanes() {
    bot_.ForgetGone();
    GameControllerLumbra2p& game = *GameControllerLumbra2p::Instance;
    if (game.gameState != State::PLAYING) return;
    const float spawnHeight = game.noteParent->transform().position().y;
    for (platform::Transform* child : game.noteParent->transform().children()) {
        NoteLumbra2p* note = child->gameObject().GetComponent<NoteLumbra2p>();
        if (!note || child->gameObject().destroying() || note->duration <= 0) continue;
        PlayerBot::Plan& plan = bot_.PlanFor(*note, note->isP1 ? hitRate : hitRate2, timingError);
        if (!plan.tap) continue;
        const TypeNote lane = note->typeNote;
        const platform::Ref<GameObject>& check =
            note->isP1 ? ForLane(lane, game.checkLeft, game.checkUp, game.checkDown, game.checkRight)
                       : ForLane(lane, game.checkLeft2, game.checkUp2, game.checkDown2, game.checkRight2);
        const float speed = (note->endValue - spawnHeight) / note->duration;
        if (!PlayerBot::Reached(plan, note->position.y, check->transform().position().y, speed)) continue;
        plan.tap = false;
        GameObject* button = laneButton(note->isP1, lane);
        if (button && button->activeInHierarchy()) click(*button);
    }
}

GameObject* Autoplay2p::shownButton() {
    UIControllerLumbra2p& ui = *UIControllerLumbra2p::Instance;
    if (shown(ui.endGameScreen)) return shown(restart) ? restart.get() : nullptr;
    if (shown(ui.tapToPlayPanel)) return ui.tapToPlayPanel.get();
    if (shown(ui.homeScreen)) return bot_.FreeSong(*ui.homeScreen);
    return nullptr;
}

void Autoplay2p::click(GameObject& button) {
    platform::Pointer::Click(button);
    observe();
}
