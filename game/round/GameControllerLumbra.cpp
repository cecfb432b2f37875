#include "game/round/GameControllerLumbra.h"

#include <string>
#include <utility>

#include "Tovi/Audio/Audio.h"
#include "Tovi/ads/AdAssignment.h"
#include "Tovi/util/Pool.h"
#include "Tovi/util/PoolManager.h"
#include "Tovi/util/Vibration.h"
#include "game/round/NoteLumbra.h"
#include "game/round/UIControllerLumbra.h"
#include "game/shared/FieldEdge.h"
#include "game/shared/Lanes.h"
#include "game/shared/RoundContent.h"
#include "game/shared/RoundSteps.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Random.h"

using platform::Ref;
using platform::Vec3;

Ref<GameControllerLumbra> GameControllerLumbra::Instance;

namespace {
// The judge's three rays: 4 units long from 2 left of the check point, at its height and 1.7
// below and above it.
constexpr RoundSteps::RayFan rays{2, 4, 1.7f};
}  // namespace

void GameControllerLumbra::CurrentWeek(int value) {
    currentWeek = value;
    UIControllerLumbra::Instance->weekText->text("Week " + std::to_string(value));
}

void GameControllerLumbra::NotesPass(int value) {
    notesPass = value;
    UIControllerLumbra::Instance->notePass->value(static_cast<float>(value));
}

void GameControllerLumbra::NotesMiss(int value) {
    notesMiss = value;
    CheckLose();
    UIControllerLumbra::Instance->noteMiss->value(static_cast<float>(value));
}

std::string GameControllerLumbra::AuthoredFault() const {
    return RoundContent::Fault(listWeeks, listNotes.size());
}

void GameControllerLumbra::Start() {
    StartCoroutine(startRoutine());
}

platform::Routine GameControllerLumbra::startRoutine() {
    return RoundSteps::Start<GameControllerLumbra, UIControllerLumbra>(*this);
}

void GameControllerLumbra::OnGameStart() {
    UIControllerLumbra& ui = *UIControllerLumbra::Instance;
    ui.OpenScreen(ui.homeScreen);
    gameState = GameState::START;
    CurrentWeek(0);
    ui.notePass->maxValue(static_cast<float>(listWeeks.at(static_cast<size_t>(currentWeek)).maxNote));
    ui.noteMiss->maxValue(static_cast<float>(MaxNotesMiss));
    NotesPass(0);
    NotesMiss(0);
}

void GameControllerLumbra::Play() {
    gameState = GameState::PLAYING;
    const Week week = listWeeks.at(static_cast<size_t>(currentWeek));
    StartCoroutine(initNotes(week.maxNote, week.timeNextNote, week.durationNote));
    SetAnimatorBackground(true);
    PlayAudio();
}

void GameControllerLumbra::setPositionCheckPoint() {
    UIControllerLumbra& ui = *UIControllerLumbra::Instance;
    for (TypeNote lane : {TypeNote::Left, TypeNote::Up, TypeNote::Down, TypeNote::Right}) {
        const Vec3 button = ForLane(lane, ui.left, ui.up, ui.down, ui.right)->transform().position();
        checkPointOf(lane).transform().position({button.x, button.y, 0});
    }
}

void GameControllerLumbra::SetAnimatorBackground(bool value) {
    RoundSteps::SetBackground(*aniWindow, *aniBoy, *aniGirl, value);
}

void GameControllerLumbra::PlayAudio() {
    if (isNewClip) {
        instAudioSource->Play();
        voiceAudioSource->Play();
        isNewClip = false;
    } else {
        instAudioSource->UnPause();
        voiceAudioSource->UnPause();
    }
}

platform::Routine GameControllerLumbra::initNotes(int maxNote, float timeNextNote, float durationNote) {
    NotesPass(0);
    NotesMiss(0);
    const int week = currentWeek;
    while (notesPass < maxNote && gameState == GameState::PLAYING && currentWeek == week) {
        const int index = platform::Random::Range(0, static_cast<int>(listNotes.size()));
        platform::GameObject& copy =
            platform::Instantiate(*listNotes.at(static_cast<size_t>(index)), &noteParent->transform());
        auto* note = copy.GetComponent<NoteLumbra>();
        note->endValue = borderTop->transform().position().y;
        note->duration = FieldEdge::travelTime(*noteParent, *borderTop, durationNote);
        note->position = {checkPointOf(note->typeNote).transform().position().x,
                          noteParent->transform().position().y, 0};
        co_await platform::WaitForSeconds{timeNextNote};
    }
}

int GameControllerLumbra::RaycastNote(Vec3 point) {
    return RoundSteps::Cast(rays, point, hit);
}

void GameControllerLumbra::judge(platform::GameObject& checkPoint, Tovi::AudioList sound,
                                 Ref<platform::Animator> laneArrow, Ref<platform::Animator> resultIndicator) {
    const int grade = RaycastNote(checkPoint.transform().position());
    if (grade < 1) return;
    Vibration::Vibrate(200);
    Tovi::Audio::Play(sound, 1.0f);
    hit.collider->GetComponent<NoteLumbra>()->Pass();
    laneArrow->SetBool("Pass", true);
    StartCoroutine(endAnimator(laneArrow));
    RoundSteps::ShowGrade(*this, resultIndicator, grade);
}

void GameControllerLumbra::RaycastLeft() {
    judge(*checkLeft, Tovi::AudioList::Left, aniLeft, resultCheckLeft);
}
void GameControllerLumbra::RaycastUp() {
    judge(*checkUp, Tovi::AudioList::Up, aniUp, resultCheckUp);
}
void GameControllerLumbra::RaycastDown() {
    judge(*checkDown, Tovi::AudioList::Down, aniDown, resultCheckDown);
}
void GameControllerLumbra::RaycastRight() {
    judge(*checkRight, Tovi::AudioList::Right, aniRight, resultCheckRight);
}

void GameControllerLumbra::Miss(TypeNote typeNote) {
    NotesMiss(notesMiss + 1);
    Ref<platform::Animator> result =
        ForLane(typeNote, resultCheckLeft, resultCheckUp, resultCheckDown, resultCheckRight);
    Ref<platform::Animator> arrow = ForLane(typeNote, aniLeft, aniUp, aniDown, aniRight);
    RoundSteps::ShowMiss(*this, result, arrow);
}

void GameControllerLumbra::CheckLose() {
    if (notesMiss < MaxNotesMiss) return;
    if (notesPass >= listWeeks.at(static_cast<size_t>(currentWeek)).maxNote) return;
    Tovi::Audio::Play(Tovi::AudioList::Lose, 1.0f);
    gameState = GameState::GAMEOVER;
    const int reached = currentWeek;
    CurrentWeek(0);
    clearNotes();
    SetAnimatorBackground(false);
    StartCoroutine(WaitDo(listWeeks.at(static_cast<size_t>(currentWeek)).timeNextNote, [this, reached] {
        UIControllerLumbra& ui = *UIControllerLumbra::Instance;
        ui.ShowWeekReached(reached);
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
    CurrentWeek(currentWeek < static_cast<int>(listWeeks.size()) - 1 ? currentWeek + 1 : 0);
    clearNotes();
    SetAnimatorBackground(false);
    StartCoroutine(WaitDo(0.3f, [this, typeNote] {
        showWeekEffect(checkPointOf(typeNote).transform());
        Tovi::Audio::Play(Tovi::AudioList::Victory, 1.0f);
    }));
    StartCoroutine(WaitDo(1.0f, [] { UIControllerLumbra::Instance->ShowNextWeek(); }));
}

// From the pool when the scene has one (the effect then puts itself back to sleep), else a
// copy of particleNextWeek under the check point.
void GameControllerLumbra::showWeekEffect(platform::Transform& check) {
    if (Tovi::PoolManager::instance())
        Tovi::Pool::GetPool(Tovi::PoolList::WeekPassedEffect, check.position(), 0);
    else
        platform::Instantiate(*particleNextWeek, check.position(), 0, &check);
}

void GameControllerLumbra::ShowBanner() {
    AdAssignment::ShowBanner();
}

platform::Routine GameControllerLumbra::WaitDo(float time, std::function<void()> callback) {
    return RoundSteps::After(time, std::move(callback));
}

platform::Routine GameControllerLumbra::endAnimator(Ref<platform::Animator> animator) {
    return RoundSteps::EndPass(std::move(animator));
}

platform::GameObject& GameControllerLumbra::checkPointOf(TypeNote lane) {
    return *ForLane(lane, checkLeft, checkUp, checkDown, checkRight);
}

void GameControllerLumbra::clearNotes() {
    RoundSteps::ClearChildren(*noteParent);
}
