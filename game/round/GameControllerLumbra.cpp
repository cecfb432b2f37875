/*
 * Drives the single-player round. The initNotes coroutine launches notes until the week has enough
 * passes, and each note reports back through NotePassed or NoteMissed. A pass may complete the
 * week in CheckNextWeek, and a miss may end the run in CheckLose. Both take gameState out of
 * PLAYING, which also stops the launching, then clear the notes and leave the next screen to a
 * delayed step.
 */
#include "game/round/GameControllerLumbra.h"

#include "Tovi/Audio/Audio.h"
#include "game/round/UIControllerLumbra.h"
#include "game/shared/RoundSteps.h"
#include "platform/core/Time.h"

using platform::Ref;

// The judge's three rays: 4 units long from 2 left of the check point, at its height and 1.7
// below and above it.
GameControllerLumbra::GameControllerLumbra() : RoundController(RoundSteps::RayFan{2, 4, 1.7f}) {}

void GameControllerLumbra::NotesMiss(int value) {
    notesMiss = value;
    CheckLose();
    UIControllerLumbra::Instance->noteMiss->value(static_cast<float>(value));
}

const char* GameControllerLumbra::mode() const {
    return "1p";
}

void GameControllerLumbra::resetCounts() {
    UIControllerLumbra& ui = *UIControllerLumbra::Instance;
    ui.notePass->maxValue(static_cast<float>(listWeeks.at(static_cast<size_t>(currentWeek)).maxNote));
    ui.noteMiss->maxValue(static_cast<float>(MaxNotesMiss));
    NotesPass(0);
    NotesMiss(0);
}

platform::Routine GameControllerLumbra::initNotes(int maxNote, float timeNextNote, float durationNote) {
    NotesPass(0);
    NotesMiss(0);
    const int week = currentWeek;
    // Launching goes on until enough notes are passed, so missed notes are replaced by further
    // ones. The saved week ends this coroutine if the week changed during a wait, even when play
    // has resumed by then.
    while (notesPass < maxNote && gameState == GameState::PLAYING && currentWeek == week) {
        launchNote(randomTemplate(), true, durationNote);
        nextLaunch += timeNextNote;
        // nextLaunch is an absolute time, so late wake-ups don't add up. With notes 0.5 s apart,
        // waking at 10.02 for a launch due at 10.0 waits only 0.48 s.
        co_await platform::WaitForSeconds{static_cast<float>(nextLaunch - platform::Time::timeAsDouble())};
    }
}

void GameControllerLumbra::feelPass(bool, TypeNote lane) {
    RoundSteps::FeelLanePass(lane);
}

void GameControllerLumbra::NotePassed(const RisingNote& note) {
    NotesPass(notesPass + 1);
    CheckNextWeek(note.typeNote);
}

void GameControllerLumbra::NoteMissed(const RisingNote& note) {
    Miss(note.typeNote);
}

void GameControllerLumbra::Miss(TypeNote typeNote) {
    results_.player(true).Miss();
    NotesMiss(notesMiss + 1);
    showMiss(typeNote);
}

void GameControllerLumbra::CheckLose() {
    if (notesMiss < MaxNotesMiss) return;
    // A week that already has its passes can't be lost by a late miss.
    if (notesPass >= listWeeks.at(static_cast<size_t>(currentWeek)).maxNote) return;
    Tovi::Audio::Play(Tovi::AudioList::Lose, 1.0f);
    gameState = GameState::GAMEOVER;
    // Saved because the week goes back to 0 below, before the delayed step shows this number.
    const int reached = currentWeek;
    results_.weekReached = reached;
    const bool newBest = finishRun(0);
    CurrentWeek(0);
    clearNotes();
    SetAnimatorBackground(false);
    StartCoroutine(WaitDo(listWeeks.at(static_cast<size_t>(currentWeek)).timeNextNote, [this, reached, newBest] {
        UIControllerLumbra& ui = *UIControllerLumbra::Instance;
        ui.ShowWeekReached(reached);
        ui.ShowResults(results_.player(true), newBest);
        ui.OpenScreen(ui.endGameScreen);
        NotesPass(0);
        NotesMiss(0);
    }));
}

void GameControllerLumbra::CheckNextWeek(TypeNote typeNote) {
    if (notesPass < listWeeks.at(static_cast<size_t>(currentWeek)).maxNote) return;
    instAudioSource->Pause();
    voiceAudioSource->Pause();
    gameState = GameState::PAUSE;
    weekPassed();
    // The last week wraps to the first: in a table of five, index 3 leads to 4 and index 4 to 0.
    CurrentWeek(currentWeek < static_cast<int>(listWeeks.size()) - 1 ? currentWeek + 1 : 0);
    clearNotes();
    SetAnimatorBackground(false);
    celebrateWeek(typeNote, particleNextWeek);
    StartCoroutine(WaitDo(1.0f, [] { UIControllerLumbra::Instance->ShowNextWeek(); }));
}
