/*
 * Runs the two-player round as a tug of war over one number, notesPass. It starts at half the pass
 * bar's maximum, player one's passes raise it and player two's lower it, and CheckWin looks for
 * either end. Meanwhile initNotes launches pairs of notes and, after a week's last pair, starts
 * itself again for the next week. Win stops play and stores the result, and a delayed step opens
 * the end screen and resets the week and the balance.
 */
#include "game/round2p/GameControllerLumbra2p.h"

#include "Tovi/Audio/Audio.h"
#include "Tovi/util/Vibration.h"
#include "game/round2p/UIControllerLumbra2p.h"
#include "game/shared/Lanes.h"
#include "game/shared/RoundSteps.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepads.h"

using platform::Ref;

// Lanes of both players sit close together, so the judge's rays are short: 1 unit long, ending
// at the check point, at its height and 1 below and above it.
GameControllerLumbra2p::GameControllerLumbra2p() : RoundController(RoundSteps::RayFan{1, 1, 1}) {}

const char* GameControllerLumbra2p::mode() const {
    return "2p";
}

platform::Vec3 GameControllerLumbra2p::burstPoint() const {
    return {0, checkLeft->transform().position().y, 0};
}

int GameControllerLumbra2p::maxBalance() const {
    return static_cast<int>(screens().notePass->maxValue());
}

void GameControllerLumbra2p::resetCounts() {
    // Integer half: a maximum of 20 or 21 starts at 10. The maximum must be at least 2, because a
    // start of 0 already counts as player two's win in CheckWin.
    NotesPass(maxBalance() / 2);
}

void GameControllerLumbra2p::passesChanged() {
    CheckWin();
}

void GameControllerLumbra2p::PlayAudio() {
    // The tracks start once for each new clip. Further calls do nothing until isNewClip is set
    // again.
    if (!isNewClip) return;
    instAudioSource->Play();
    voiceAudioSource->Play();
    isNewClip = false;
}

platform::Routine GameControllerLumbra2p::initNotes(int maxNote, float timeNextNote, float durationNote) {
    const int week = currentWeek;
    int spawned = 0;
    // The week's length is counted in launched pairs, whether or not they are passed: a maxNote of
    // 20 sends out 40 notes.
    while (spawned < maxNote && gameState == GameState::PLAYING && currentWeek == week) {
        // Picked once for both players, so that the two notes of a pair are in the same lane.
        const platform::GameObject& original = randomTemplate();
        spawnNote(original, true, durationNote);
        spawnNote(original, false, durationNote);
        ++spawned;
        nextLaunch += timeNextNote;
        co_await platform::WaitForSeconds{static_cast<float>(nextLaunch - platform::Time::timeAsDouble())};
    }
    // The round may have been won during the last wait. Without this check the week would advance
    // and notes would start again behind the end screen.
    if (gameState != GameState::PLAYING) co_return;
    ++results_.weeksPassed;
    CurrentWeek(currentWeek < static_cast<int>(listWeeks.size()) - 1 ? currentWeek + 1 : 0);
    const Week next = listWeeks.at(static_cast<size_t>(currentWeek));
    // The next week gets a fresh coroutine with its own count and timing, and this one ends here.
    StartCoroutine(initNotes(next.maxNote, next.timeNextNote, next.durationNote));
}

void GameControllerLumbra2p::spawnNote(const platform::GameObject& original, bool isP1, float durationNote) {
    // The note's playerOne() reads this flag, which is false by default. Left unset, player one's
    // note would count for player two.
    launchNote(original, isP1, durationNote).gameObject().GetComponent<NoteLumbra2p>()->isP1 = isP1;
}

void GameControllerLumbra2p::feelPass(bool playerOne, TypeNote) {
    // The vibration shakes the pad of the player whose note it was.
    const platform::Gamepads::ForPlayer pad(playerOne ? 1 : 2);
    Vibration::Vibrate(60);
}

void GameControllerLumbra2p::RaycastLeft2() {
    tap(false, TypeNote::Left);
}
void GameControllerLumbra2p::RaycastUp2() {
    tap(false, TypeNote::Up);
}
void GameControllerLumbra2p::RaycastDown2() {
    tap(false, TypeNote::Down);
}
void GameControllerLumbra2p::RaycastRight2() {
    tap(false, TypeNote::Right);
}

RoundController::LaneParts GameControllerLumbra2p::partsOf(bool playerOne, TypeNote lane) {
    if (playerOne) return RoundController::partsOf(true, lane);
    // Player two's check point and animators, chosen by lane. Player one's come from the base
    // class.
    return {checkPointOf(false, lane), ForLane(lane, aniLeft2, aniUp2, aniDown2, aniRight2),
            ForLane(lane, resultCheckLeft2, resultCheckUp2, resultCheckDown2, resultCheckRight2)};
}

void GameControllerLumbra2p::NotePassed(const RisingNote& note) {
    // From a balance of 10, player one's pass gives 11 and player two's gives 9.
    NotesPass(note.playerOne() ? notesPass + 1 : notesPass - 1);
}

void GameControllerLumbra2p::NoteMissed(const RisingNote& note) {
    Miss(note.playerOne(), note.typeNote);
}

void GameControllerLumbra2p::Miss(bool isP1, TypeNote typeNote) {
    // Misses outside of play still show on their lane but stay out of the results.
    if (gameState == GameState::PLAYING) results_.player(isP1).Miss();
    if (isP1) {
        showMiss(typeNote);
        return;
    }
    RoundSteps::ShowMiss(*this,
                         ForLane(typeNote, resultCheckLeft2, resultCheckUp2, resultCheckDown2, resultCheckRight2),
                         ForLane(typeNote, aniLeft2, aniUp2, aniDown2, aniRight2));
}

void GameControllerLumbra2p::CheckWin() {
    if (notesPass >= maxBalance()) {
        Win(1);
        UIControllerLumbra2p::Instance->P1Win();
    } else if (notesPass <= 0) {
        Win(2);
        UIControllerLumbra2p::Instance->P2Win();
    }
}

void GameControllerLumbra2p::Win() {
    // Only the upper end is tested, so this expects a balance that has already reached an end: any
    // value below the maximum names player two.
    Win(notesPass >= maxBalance() ? 1 : 2);
}

void GameControllerLumbra2p::Win(int winner) {
    Tovi::Audio::Play(Tovi::AudioList::Victory, 1.0f);
    // Leaving PLAYING makes initNotes stop at its next wake-up.
    gameState = GameState::GAMEOVER;
    results_.weekReached = currentWeek;
    const bool newBest = finishRun(winner);
    UIControllerLumbra2p::Instance->ShowResults(results_, newBest);
    clearNotes();
    SetAnimatorBackground(false);
    // The delay is one note interval of the week the round ended in, since the week is reset only
    // inside the delayed step.
    StartCoroutine(WaitDo(listWeeks.at(static_cast<size_t>(currentWeek)).timeNextNote, [this] {
        UIControllerLumbra2p& ui = *UIControllerLumbra2p::Instance;
        ui.OpenScreen(ui.endGameScreen);
        CurrentWeek(0);
        NotesPass(maxBalance() / 2);
    }));
}

platform::GameObject& GameControllerLumbra2p::checkPointOf(bool isP1, TypeNote lane) {
    return isP1 ? RoundController::checkPointOf(lane)
                : *ForLane(lane, checkLeft2, checkUp2, checkDown2, checkRight2);
}
