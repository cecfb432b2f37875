/*
 * Runs one picked week at a picked speed. Either pick goes through resetCounts, which makes the
 * picked week the current one and sets the labels, sliders and counters from it. During play
 * initNotes launches the notes, and NotePassed and NoteMissed count them on the screens; the pass
 * that reaches the week's maxNote calls weekDone, which stops play and opens the results a second
 * later.
 */
#include "game/practice/GameControllerPractice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/practice/UIControllerPractice.h"
#include "game/shared/RoundSteps.h"
#include "platform/core/Time.h"

// The single-player round's rays: the same notes, judged alike.
GameControllerPractice::GameControllerPractice() : RoundController(RoundSteps::RayFan{2, 4, 1.7f}) {}

void GameControllerPractice::PickWeek(int week) {
    // In a table of 7 weeks a pick of 7 stays at 6 and a pick of -1 becomes 0, so the week buttons
    // can step without checking the ends.
    practiceWeek = std::clamp(week, 0, std::max(0, static_cast<int>(listWeeks.size()) - 1));
    resetCounts();
}

void GameControllerPractice::PickSpeed(float value) {
    // On a tie the first, slower speed wins: 0.625 is 0.125 away from both 0.5 and 0.75 and gives
    // 0.5.
    speed = *std::min_element(kSpeeds.begin(), kSpeeds.end(),
                              [value](float a, float b) { return std::fabs(a - value) < std::fabs(b - value); });
    resetCounts();
}

std::string GameControllerPractice::Choice() const {
    char text[64];
    std::snprintf(text, sizeof text, "Week %d at %gx", practiceWeek + 1, static_cast<double>(speed));
    return text;
}

// The picked week in place of the first, its label numbered as the picker numbers it.
void GameControllerPractice::resetCounts() {
    UIControllerPractice& ui = *UIControllerPractice::Instance;
    currentWeek = std::clamp(practiceWeek, 0, static_cast<int>(listWeeks.size()) - 1);
    ui.weekText->text(Choice());
    const float maxNote = static_cast<float>(listWeeks.at(static_cast<size_t>(currentWeek)).maxNote);
    ui.notePass->maxValue(maxNote);
    ui.noteMiss->maxValue(maxNote);
    ui.ShowChoice(*this);
    NotesPass(0);
    notesMissed(0);
}

void GameControllerPractice::notesMissed(int value) {
    notesMiss = value;
    UIControllerPractice::Instance->noteMiss->value(static_cast<float>(value));
}

platform::Routine GameControllerPractice::initNotes(int maxNote, float timeNextNote, float durationNote) {
    NotesPass(0);
    notesMissed(0);
    // Remembered so that the loop ends if another week becomes current during a wait.
    const int week = currentWeek;
    while (notesPass < maxNote && gameState == GameState::PLAYING && currentWeek == week) {
        // Dividing by the speed stretches both times: at 0.5 a travel of 2 s takes 4 s. nextLaunch
        // adds up the ideal launch times and the wait covers only what is left, so a late wake-up
        // shortens the next wait and does not shift the later notes.
        launchNote(randomTemplate(), true, durationNote / speed);
        nextLaunch += timeNextNote / speed;
        co_await platform::WaitForSeconds{static_cast<float>(nextLaunch - platform::Time::timeAsDouble())};
    }
}

void GameControllerPractice::feelPass(bool, TypeNote lane) {
    RoundSteps::FeelLanePass(lane);
}

void GameControllerPractice::NoteMissed(const RisingNote& note) {
    results_.player(true).Miss();
    notesMissed(notesMiss + 1);
    showMiss(note.typeNote);
}

void GameControllerPractice::NotePassed(const RisingNote& note) {
    NotesPass(notesPass + 1);
    if (gameState == GameState::PLAYING && notesPass >= listWeeks.at(static_cast<size_t>(currentWeek)).maxNote)
        weekDone(note.typeNote);
}

// The week stays the one picked: its results, then Again plays it once more.
void GameControllerPractice::weekDone(TypeNote lane) {
    instAudioSource->Pause();
    voiceAudioSource->Pause();
    // Leaving PLAYING ends initNotes at its next check and keeps a further pass from finishing the
    // week twice.
    gameState = GameState::PAUSE;
    weekPassed();
    clearNotes();
    SetAnimatorBackground(false);
    celebrateWeek(lane, particleNextWeek);
    StartCoroutine(WaitDo(1.0f, [this] {
        UIControllerPractice& ui = *UIControllerPractice::Instance;
        ui.ShowResults(*this, results_);
        ui.OpenScreen(ui.endGameScreen);
    }));
}
