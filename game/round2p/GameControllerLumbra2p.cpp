#include "game/round2p/GameControllerLumbra2p.h"

#include <string>
#include <utility>

#include "Tovi/Audio/Audio.h"
#include "Tovi/ads/AdAssignment.h"
#include "Tovi/util/Vibration.h"
#include "game/round2p/NoteLumbra2p.h"
#include "game/round2p/UIControllerLumbra2p.h"
#include "game/shared/FieldEdge.h"
#include "game/shared/Lanes.h"
#include "game/shared/RoundContent.h"
#include "game/shared/RoundSteps.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Random.h"

using platform::Ref;
using platform::Vec3;

Ref<GameControllerLumbra2p> GameControllerLumbra2p::Instance;

namespace {
// Lanes of both players sit close together, so the judge's rays are short: 1 unit long, ending
// at the check point, at its height and 1 below and above it.
constexpr RoundSteps::RayFan rays{1, 1, 1};
}  // namespace

void GameControllerLumbra2p::CurrentWeek(int value) {
    currentWeek = value;
    UIControllerLumbra2p::Instance->weekText->text("Week " + std::to_string(value));
}

void GameControllerLumbra2p::NotesPass(int value) {
    notesPass = value;
    UIControllerLumbra2p::Instance->notePass->value(static_cast<float>(value));
    CheckWin();
}

std::string GameControllerLumbra2p::AuthoredFault() const {
    return RoundContent::Fault(listWeeks, listNotes.size());
}

void GameControllerLumbra2p::Start() {
    StartCoroutine(startRoutine());
}

platform::Routine GameControllerLumbra2p::startRoutine() {
    return RoundSteps::Start<GameControllerLumbra2p, UIControllerLumbra2p>(*this);
}

int GameControllerLumbra2p::maxBalance() const {
    return static_cast<int>(UIControllerLumbra2p::Instance->notePass->maxValue());
}

void GameControllerLumbra2p::OnGameStart() {
    UIControllerLumbra2p& ui = *UIControllerLumbra2p::Instance;
    ui.OpenScreen(ui.homeScreen);
    gameState = GameState::START;
    CurrentWeek(0);
    NotesPass(maxBalance() / 2);
}

void GameControllerLumbra2p::Play() {
    gameState = GameState::PLAYING;
    const Week week = listWeeks.at(static_cast<size_t>(currentWeek));
    StartCoroutine(initNotes(week.maxNote, week.timeNextNote, week.durationNote));
    SetAnimatorBackground(true);
    PlayAudio();
}

void GameControllerLumbra2p::setPositionCheckPoint() {
    UIControllerLumbra2p& ui = *UIControllerLumbra2p::Instance;
    for (TypeNote lane : {TypeNote::Left, TypeNote::Up, TypeNote::Down, TypeNote::Right}) {
        const Vec3 button = ForLane(lane, ui.left, ui.up, ui.down, ui.right)->transform().position();
        checkPointOf(true, lane).transform().position({button.x, button.y, 0});
    }
}

void GameControllerLumbra2p::SetAnimatorBackground(bool value) {
    RoundSteps::SetBackground(*aniWindow, *aniBoy, *aniGirl, value);
}

// The tracks are never paused in this round, so there is nothing to resume.
void GameControllerLumbra2p::PlayAudio() {
    if (!isNewClip) return;
    instAudioSource->Play();
    voiceAudioSource->Play();
    isNewClip = false;
}

platform::Routine GameControllerLumbra2p::initNotes(int maxNote, float timeNextNote, float durationNote) {
    const int week = currentWeek;
    int spawned = 0;
    while (spawned < maxNote && gameState == GameState::PLAYING && currentWeek == week) {
        const int index = platform::Random::Range(0, static_cast<int>(listNotes.size()));
        const platform::GameObject& original = *listNotes.at(static_cast<size_t>(index));
        spawnNote(original, true, durationNote);
        spawnNote(original, false, durationNote);
        ++spawned;
        co_await platform::WaitForSeconds{timeNextNote};
    }
    if (gameState != GameState::PLAYING) co_return;
    CurrentWeek(currentWeek < static_cast<int>(listWeeks.size()) - 1 ? currentWeek + 1 : 0);
    const Week next = listWeeks.at(static_cast<size_t>(currentWeek));
    StartCoroutine(initNotes(next.maxNote, next.timeNextNote, next.durationNote));
}

void GameControllerLumbra2p::spawnNote(const platform::GameObject& original, bool isP1, float durationNote) {
    platform::GameObject& copy = platform::Instantiate(original, &noteParent->transform());
    auto* note = copy.GetComponent<NoteLumbra2p>();
    note->endValue = borderTop->transform().position().y;
    note->isP1 = isP1;
    note->duration = FieldEdge::travelTime(*noteParent, *borderTop, durationNote);
    note->position = {checkPointOf(isP1, note->typeNote).transform().position().x,
                      noteParent->transform().position().y, 0};
}

int GameControllerLumbra2p::RaycastNote(Vec3 point) {
    return RoundSteps::Cast(rays, point, hit);
}

void GameControllerLumbra2p::judge(platform::GameObject& checkPoint, Ref<platform::Animator> laneArrow,
                                   Ref<platform::Animator> resultIndicator) {
    const int grade = RaycastNote(checkPoint.transform().position());
    if (grade < 1) return;
    Vibration::Vibrate(60);
    hit.collider->GetComponent<NoteLumbra2p>()->Pass();
    laneArrow->SetBool("Pass", true);
    StartCoroutine(endAnimator(laneArrow));
    RoundSteps::ShowGrade(*this, resultIndicator, grade);
}

void GameControllerLumbra2p::RaycastLeft() {
    judge(*checkLeft, aniLeft, resultCheckLeft);
}
void GameControllerLumbra2p::RaycastUp() {
    judge(*checkUp, aniUp, resultCheckUp);
}
void GameControllerLumbra2p::RaycastDown() {
    judge(*checkDown, aniDown, resultCheckDown);
}
void GameControllerLumbra2p::RaycastRight() {
    judge(*checkRight, aniRight, resultCheckRight);
}
void GameControllerLumbra2p::RaycastLeft2() {
    judge(*checkLeft2, aniLeft2, resultCheckLeft2);
}
void GameControllerLumbra2p::RaycastUp2() {
    judge(*checkUp2, aniUp2, resultCheckUp2);
}
void GameControllerLumbra2p::RaycastDown2() {
    judge(*checkDown2, aniDown2, resultCheckDown2);
}
void GameControllerLumbra2p::RaycastRight2() {
    judge(*checkRight2, aniRight2, resultCheckRight2);
}

void GameControllerLumbra2p::Miss(bool isP1, TypeNote typeNote) {
    Ref<platform::Animator> result =
        isP1 ? ForLane(typeNote, resultCheckLeft, resultCheckUp, resultCheckDown, resultCheckRight)
             : ForLane(typeNote, resultCheckLeft2, resultCheckUp2, resultCheckDown2, resultCheckRight2);
    Ref<platform::Animator> arrow = isP1 ? ForLane(typeNote, aniLeft, aniUp, aniDown, aniRight)
                                         : ForLane(typeNote, aniLeft2, aniUp2, aniDown2, aniRight2);
    RoundSteps::ShowMiss(*this, result, arrow);
}

void GameControllerLumbra2p::CheckWin() {
    if (notesPass >= maxBalance()) {
        Win();
        UIControllerLumbra2p::Instance->P1Win();
    } else if (notesPass <= 0) {
        Win();
        UIControllerLumbra2p::Instance->P2Win();
    }
}

void GameControllerLumbra2p::Win() {
    Tovi::Audio::Play(Tovi::AudioList::Victory, 1.0f);
    gameState = GameState::GAMEOVER;
    clearNotes();
    SetAnimatorBackground(false);
    StartCoroutine(WaitDo(listWeeks.at(static_cast<size_t>(currentWeek)).timeNextNote, [this] {
        UIControllerLumbra2p& ui = *UIControllerLumbra2p::Instance;
        ui.OpenScreen(ui.endGameScreen);
        CurrentWeek(0);
        NotesPass(maxBalance() / 2);
    }));
}

void GameControllerLumbra2p::ShowBanner() {
    AdAssignment::ShowBanner();
}

platform::Routine GameControllerLumbra2p::WaitDo(float time, std::function<void()> callback) {
    return RoundSteps::After(time, std::move(callback));
}

platform::Routine GameControllerLumbra2p::endAnimator(Ref<platform::Animator> animator) {
    return RoundSteps::EndPass(std::move(animator));
}

platform::GameObject& GameControllerLumbra2p::checkPointOf(bool isP1, TypeNote lane) {
    return isP1 ? *ForLane(lane, checkLeft, checkUp, checkDown, checkRight)
                : *ForLane(lane, checkLeft2, checkUp2, checkDown2, checkRight2);
}

void GameControllerLumbra2p::clearNotes() {
    RoundSteps::ClearChildren(*noteParent);
}
