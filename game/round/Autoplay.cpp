/*
 * Plays the game by itself when the autoplay option is on, and prints a tally on quitting. Each
 * frame it first counts what changed in the controller, then taps the lanes whose notes are due,
 * then presses the button the current screen waits for. Both kinds of press go through click,
 * which counts again at once. Timing errors and deliberate misses come from a random plan kept for
 * each note.
 */
#include "game/round/Autoplay.h"

#include <algorithm>
#include <cstdio>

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

bool shown(const platform::Ref<GameObject>& object) {
    // An active object under a hidden parent does not count as shown.
    return object && object->activeInHierarchy();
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

void Autoplay::Start() {
    // A disabled component gets no Update, so a normal game is left to the player.
    if (!platform::RunOptions().autoplay) enabled(false);
}

void Autoplay::Update() {
    if (!GameControllerLumbra::Instance || !UIControllerLumbra::Instance) return;
    if (!UIControllerLumbra::Instance->currentScreen) return;
    observe();
    tapLanes();
    pressShownButton();
}

void Autoplay::OnApplicationQuit() {
    // Tests the option itself, so that a normal game prints nothing whether or not this is called
    // on a disabled component.
    if (!platform::RunOptions().autoplay) return;
    std::printf("%s\n", Summary().c_str());
    std::fflush(stdout);
}

// Passes and misses only ever grow by one at a time until a new week or a lost run sets them
// back to 0, so every rise is counted and a fall just moves the baseline.
void Autoplay::observe() {
    const GameControllerLumbra& game = *GameControllerLumbra::Instance;
    // Weeks and losses are counted on a change of state, so a pause lasting many frames is one
    // week passed. The highest week is read on entering PLAYING: the controller moves currentWeek
    // on as soon as a week is passed, before the next one is played.
    if (game.gameState != lastState_) {
        if (game.gameState == State::PLAYING)
            tally_.highestWeek = std::max(tally_.highestWeek, game.currentWeek);
        if (game.gameState == State::PAUSE) ++tally_.weeksPassed;
        if (game.gameState == State::GAMEOVER) ++tally_.runsLost;
        lastState_ = game.gameState;
    }
    // With a baseline of 5, a count of 6 adds 1; a later reset to 0 adds nothing and makes 0 the
    // new baseline.
    tally_.notesPassed += std::max(0, game.notesPass - lastPass_);
    tally_.notesMissed += std::max(0, game.notesMiss - lastMiss_);
    lastPass_ = game.notesPass;
    lastMiss_ = game.notesMiss;
}

void Autoplay::tapLanes() {
    // Done before the state check, so plans of vanished notes are dropped between rounds too.
    std::erase_if(plans_,
                  [](const Plan& plan) { return !plan.note || plan.note->gameObject().destroying(); });
    GameControllerLumbra& game = *GameControllerLumbra::Instance;
    if (game.gameState != State::PLAYING) return;
    UIControllerLumbra& ui = *UIControllerLumbra::Instance;
    const float spawnHeight = game.noteParent->transform().position().y;
    for (platform::Transform* child : game.noteParent->transform().children()) {
        NoteLumbra* note = child->gameObject().GetComponent<NoteLumbra>();
        // A duration of 0 would divide by zero in the speed below.
        if (!note || child->gameObject().destroying() || note->duration <= 0) continue;
        Plan& plan = planFor(*note);
        if (!plan.tap) continue;
        const TypeNote lane = note->typeNote;
        // Height gained per second, used to turn the plan's timing error into a distance.
        const float speed = (note->endValue - spawnHeight) / note->duration;
        const float checkHeight = ForLane(lane, game.checkLeft, game.checkUp, game.checkDown, game.checkRight)
                                      ->transform()
                                      .position()
                                      .y;
        // With a speed of 4 and late at 0.05, the tap waits until the note is 0.2 above the check
        // point; at -0.05 it comes 0.2 below it.
        if (note->position.y < checkHeight + plan.late * speed) continue;
        // Spent before the click and even if the lane's button is hidden, so a note gets at most
        // one tap.
        plan.tap = false;
        const platform::Ref<GameObject>& button = ForLane(lane, ui.left, ui.up, ui.down, ui.right);
        if (shown(button)) click(*button);
    }
}

Autoplay::Plan& Autoplay::planFor(NoteLumbra& note) {
    // The dice are rolled once per note. Rolling again each frame would give a note meant to be
    // missed many more chances to be hit.
    for (Plan& plan : plans_)
        if (plan.note == &note) return plan;
    const float late = platform::Random::Range(-timingError, timingError);
    const bool tap = platform::Random::Range(0.0f, 1.0f) < hitRate;
    return plans_.emplace_back(Plan{&note, late, tap});
}

void Autoplay::pressShownButton() {
    GameObject* button = shownButton();
    // A different button restarts the wait. With a reactionTime of 0.5, a button first seen at
    // 10.0 is pressed in the first frame at or after 10.5.
    if (button != waitingFor_.get()) {
        waitingFor_ = button;
        shownAt_ = platform::Time::time();
        return;
    }
    if (!button || platform::Time::time() - shownAt_ < reactionTime) return;
    // Forgetting the button makes it wait the full time again if it is still shown after the
    // click.
    waitingFor_ = nullptr;
    click(*button);
}

GameObject* Autoplay::shownButton() {
    const UIControllerLumbra& ui = *UIControllerLumbra::Instance;
    // The first visible panel decides. If its own button is hidden the answer is null, not a
    // button of a screen further down.
    if (shown(ui.endGameScreen)) return shown(restart) ? restart.get() : nullptr;
    if (shown(ui.nextWeekPanel)) return shown(nextWeek) ? nextWeek.get() : nullptr;
    if (shown(ui.tapToPlayPanel)) return ui.tapToPlayPanel.get();
    if (shown(ui.homeScreen)) return chosenSong();
    return nullptr;
}

// A free song, picked at random on arriving at the list and kept while the list is shown.
GameObject* Autoplay::chosenSong() {
    if (shown(song_)) return song_.get();
    std::vector<GameObject*> free;
    // Play stays null until the entry's Start has run, so entries not yet set up are passed over.
    for (SongItem* item : UIControllerLumbra::Instance->homeScreen->GetComponentsInChildren<SongItem>())
        if (item->Play && item->Play->gameObject().activeInHierarchy())
            free.push_back(&item->Play->gameObject());
    if (free.empty()) return nullptr;
    song_ = free[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
    return song_.get();
}

// Clicks change what the controller counts at once (a new week resets them), so the tally
// looks again straight after.
void Autoplay::click(GameObject& button) {
    platform::Pointer::Click(button);
    observe();
}
