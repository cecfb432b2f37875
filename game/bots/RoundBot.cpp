/*
 * Drives a round as a player would. Each frame Update refreshes the tally, taps the lanes, then
 * offers the one button shownButton picks to bot_, which holds it back for reactionTime. Both
 * kinds of press go through click, and the plans kept in bot_ carry each note's decision from
 * frame to frame.
 */
#include "game/bots/RoundBot.h"

#include <cstdio>

#include "platform/core/Pointer.h"
#include "platform/core/PressInstant.h"
#include "platform/runtime/RunOptions.h"

using platform::GameObject;

void RoundBot::Start() {
    if (!platform::RunOptions().autoplay) enabled(false);
    if (const auto delay = platform::RunOptions().botLatency) latency = static_cast<float>(*delay);
}

void RoundBot::Update() {
    if (!round() || !screens()) return;
    if (!screens()->currentScreen) return;
    observe();
    tapLanes();
    if (GameObject* button = bot_.PressWhenReady(shownButton(), reactionTime)) click(*button);
}

// Tests the autoplay switch itself instead of relying on the component being disabled, so an
// ordinary run prints nothing.
void RoundBot::OnApplicationQuit() {
    if (!platform::RunOptions().autoplay) return;
    std::printf("%s\n", Summary().c_str());
    std::fflush(stdout);
}

void RoundBot::tapLanes() {
    bot_.ForgetGone();
    RoundController& game = *round();
    if (game.gameState != RoundController::GameState::PLAYING) return;
    const platform::Transform& field = game.noteParent->transform();
    if (field.children().empty()) return;
    const float spawnHeight = field.position().y;
    for (platform::Transform* child : field.children()) {
        // A note that already has a plan is found through bot_, which spares the component lookup;
        // the duration test below also keeps the speed division from dividing by zero.
        platform::Behaviour* planned = bot_.PlannedOn(child->gameObject());
        RisingNote* note = planned ? platform::ComponentCast<RisingNote>(planned)
                                   : child->gameObject().GetComponent<RisingNote>();
        if (!note || child->gameObject().destroying() || note->duration <= 0) continue;
        PlayerBot::Plan& plan = bot_.PlanFor(*note, hitRateOf(*note), timingError, spread());
        if (!plan.tap) continue;
        // Units per second: from -4 to an endValue of 6 in 2 seconds gives 5, so a tap 0.1 s late
        // belongs 0.5 above the check point.
        const float speed = (note->endValue - spawnHeight) / note->duration;
        const float checkHeight = game.CheckPoint(note->playerOne(), note->typeNote).transform().position().y;
        const float late = plan.late + latency;
        if (!PlayerBot::Reached(late, note->position.y, checkHeight, speed)) continue;
        // Cleared before the button is looked up, so a note gets one attempt even when its button
        // is missing or inactive.
        plan.tap = false;
        GameObject* button = screens()->LaneButton(note->playerOne(), note->typeNote);
        if (!button || !button->activeInHierarchy()) continue;
        const platform::PressInstant at(note->InstantAt(checkHeight + late * speed));
        click(*button);
    }
}

// The order is the priority: an open ad hides everything else, and an end screen whose restart is
// not shown yet yields nullptr, not a lower screen's button.
GameObject* RoundBot::shownButton() {
    if (PlayerBot::AdOpen()) return PlayerBot::AdCloseWhenOver();
    const RoundScreens& ui = *screens();
    if (PlayerBot::Shown(ui.endGameScreen)) return PlayerBot::Shown(restart) ? restart.get() : nullptr;
    if (PlayerBot::Shown(ui.tapToPlayPanel)) return ui.tapToPlayPanel.get();
    if (PlayerBot::Shown(ui.homeScreen)) return bot_.FreeSong(*ui.homeScreen);
    return nullptr;
}

// Clicks change what the controller counts at once (a new week resets them), so the tally
// looks again straight after. Under an open ad the bot's taps reach nothing, as a player's do.
void RoundBot::click(GameObject& button) {
    if (!PlayerBot::Reaches(button)) return;
    platform::Pointer::Click(button);
    observe();
}
