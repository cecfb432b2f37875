#include "game/bots/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/flow/SongItem.h"
#include "game/round/UIControllerLumbra.h"
#include "game/shared/Lanes.h"
#include "platform/core/Pointer.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/runtime/RunOptions.h"

using platform::GameObject;
using State = GameControllerLumbra::GameState;

namespace {

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

constexpr auto shown = PlayerBot::Shown;

}  // namespace

std::string Autoplay::Summary() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", platform::Time::realtimeSinceStartup());
    return std::string("autoplay: ") + seconds + ", week " + std::to_string(tally_.highestWeek) +
           " reached, " + counted(tally_.weeksPassed, "week", "weeks") + " passed, " +
           counted(tally_.notesPassed, "note", "notes") + " passed, " + std::to_string(tally_.notesMissed) +
           " missed, " + counted(tally_.runsLost, "run", "runs") + " lost";
}

void Autoplay::Start() {
    if (!platform::RunOptions().autoplay) enabled(false);
}

void Autoplay::Update() {
    if (!GameControllerLumbra::Instance || !UIControllerLumbra::Instance) return;
    if (!UIControllerLumbra::Instance->currentScreen) return;
    observe();
    tapLanes();
    if (GameObject* button = bot_.PressWhenReady(shownButton(), reactionTime)) click(*button);
}

void Autoplay::OnApplicationQuit() {
    if (!platform::RunOptions().autoplay) return;
    std::printf("%s\n", Summary().c_str());
    std::fflush(stdout);
}

// Passes and misses only ever grow by one at a time until a new week or a lost run sets them
// back to 0, so every rise is counted and a fall just moves the baseline.
void Autoplay::observe() {
    const GameControllerLumbra& game = *GameControllerLumbra::Instance;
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

void Autoplay::tapLanes() {
    bot_.ForgetGone();
    GameControllerLumbra& game = *GameControllerLumbra::Instance;
    if (game.gameState != State::PLAYING) return;
    UIControllerLumbra& ui = *UIControllerLumbra::Instance;
    const float spawnHeight = game.noteParent->transform().position().y;
    for (platform::Transform* child : game.noteParent->transform().children()) {
        NoteLumbra* note = child->gameObject().GetComponent<NoteLumbra>();
        if (!note || child->gameObject().destroying() || note->duration <= 0) continue;
        PlayerBot::Plan& plan = bot_.PlanFor(*note, hitRate, timingError,
                                             normalTiming ? PlayerBot::Spread::Normal : PlayerBot::Spread::Uniform);
        if (!plan.tap) continue;
        const TypeNote lane = note->typeNote;
        const float speed = (note->endValue - spawnHeight) / note->duration;
        const float checkHeight = ForLane(lane, game.checkLeft, game.checkUp, game.checkDown, game.checkRight)
                                      ->transform()
                                      .position()
                                      .y;
        if (!PlayerBot::Reached(plan, note->position.y, checkHeight, speed)) continue;
        plan.tap = false;
        const platform::Ref<GameObject>& button = ForLane(lane, ui.left, ui.up, ui.down, ui.right);
        if (shown(button)) click(*button);
    }
}

GameObject* Autoplay::shownButton() {
    const UIControllerLumbra& ui = *UIControllerLumbra::Instance;
    if (shown(ui.endGameScreen)) return shown(restart) ? restart.get() : nullptr;
    if (shown(ui.nextWeekPanel)) return shown(nextWeek) ? nextWeek.get() : nullptr;
    if (shown(ui.tapToPlayPanel)) return ui.tapToPlayPanel.get();
    if (shown(ui.homeScreen)) return bot_.FreeSong(*ui.homeScreen);
    return nullptr;
}

// Clicks change what the controller counts at once (a new week resets them), so the tally
// looks again straight after.
void Autoplay::click(GameObject& button) {
    platform::Pointer::Click(button);
    observe();
}
