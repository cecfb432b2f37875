#include "game/shared/RoundController.h"

#include <string>
#include <utility>

#include "Tovi/ads/AdAssignment.h"
#include "game/progress/RunRecord.h"
#include "game/shared/FieldEdge.h"
#include "game/shared/Lanes.h"
#include "game/shared/Offsets.h"
#include "game/shared/RoundContent.h"
#include "game/shared/RisingNote.h"
#include "game/shared/RoundScreens.h"
#include "platform/core/Time.h"
#include "platform/physics2d/Collider2D.h"

using platform::Ref;
using platform::Vec3;

void RoundController::CurrentWeek(int value) {
    currentWeek = value;
    screens().weekText->text("Week " + std::to_string(value));
}

void RoundController::NotesPass(int value) {
    notesPass = value;
    screens().notePass->value(static_cast<float>(value));
    passesChanged();
}

std::string RoundController::AuthoredFault() const {
    return RoundContent::Fault(listWeeks, listNotes.size());
}

void RoundController::OnGameStart() {
    // Read as the round opens, so that a stored offset out of range is reported now.
    Offsets::Current();
    // A run left from between its weeks counts as ended there.
    if (runOpen_) finishRun(0);
    RoundScreens& ui = screens();
    ui.OpenScreen(ui.homeScreen);
    gameState = GameState::START;
    CurrentWeek(0);
    resetCounts();
}

void RoundController::Play() {
    gameState = GameState::PLAYING;
    if (!runOpen_) {
        results_ = RunResults();
        runOpen_ = true;
    }
    playingSince_ = platform::Time::timeAsDouble();
    const Week week = listWeeks.at(static_cast<size_t>(currentWeek));
    StartCoroutine(initNotes(week.maxNote, week.timeNextNote, week.durationNote));
    SetAnimatorBackground(true);
    PlayAudio();
}

void RoundController::setPositionCheckPoint() {
    RoundScreens& ui = screens();
    for (TypeNote lane : {TypeNote::Left, TypeNote::Up, TypeNote::Down, TypeNote::Right}) {
        const Vec3 button = ForLane(lane, ui.left, ui.up, ui.down, ui.right)->transform().position();
        checkPointOf(lane).transform().position({button.x, button.y, 0});
    }
}

void RoundController::SetAnimatorBackground(bool value) {
    RoundSteps::SetBackground(*aniWindow, *aniBoy, *aniGirl, value);
}

void RoundController::PlayAudio() {
    if (isNewClip) {
        instAudioSource->Play();
        voiceAudioSource->Play();
        isNewClip = false;
    } else {
        instAudioSource->UnPause();
        voiceAudioSource->UnPause();
    }
}

void RoundController::StopTracks() {
    instAudioSource->Stop();
    voiceAudioSource->Stop();
    isNewClip = true;
}

int RoundController::RaycastNote(Vec3 point) {
    return RoundSteps::Cast(rays_, point, hit);
}

void RoundController::judge(bool playerOne, TypeNote lane, platform::GameObject& checkPoint,
                            Ref<platform::Animator> laneArrow, Ref<platform::Animator> resultIndicator) {
    const int grade = RaycastNote(checkPoint.transform().position());
    if (grade < 1) return;
    feelPass(playerOne, lane);
    auto* note = hit.collider->GetComponent<RisingNote>();
    // The note's place is the last update's: it has been rising for this frame's step since.
    // The input offset is how late the player's taps reach the game.
    const float speed = note->changeValue / note->duration;
    const float late = (note->transform().position().y - checkPoint.transform().position().y) / speed +
                       platform::Time::deltaTime();
    results_.player(playerOne).Pass(grade, late * 1000.0f - static_cast<float>(Offsets::InputMs()));
    note->Pass();
    laneArrow->SetBool("Pass", true);
    StartCoroutine(endAnimator(laneArrow));
    RoundSteps::ShowGrade(*this, resultIndicator, grade);
}

void RoundController::RaycastLeft() {
    judge(true, TypeNote::Left, *checkLeft, aniLeft, resultCheckLeft);
}
void RoundController::RaycastUp() {
    judge(true, TypeNote::Up, *checkUp, aniUp, resultCheckUp);
}
void RoundController::RaycastDown() {
    judge(true, TypeNote::Down, *checkDown, aniDown, resultCheckDown);
}
void RoundController::RaycastRight() {
    judge(true, TypeNote::Right, *checkRight, aniRight, resultCheckRight);
}

void RoundController::showMiss(TypeNote lane) {
    RoundSteps::ShowMiss(*this, ForLane(lane, resultCheckLeft, resultCheckUp, resultCheckDown, resultCheckRight),
                         ForLane(lane, aniLeft, aniUp, aniDown, aniRight));
}

void RoundController::weekPassed() {
    stopClock();
    ++results_.weeksPassed;
}

void RoundController::stopClock() {
    if (playingSince_ < 0) return;
    results_.secondsPlayed += platform::Time::timeAsDouble() - playingSince_;
    playingSince_ = -1;
}

void RoundController::windowsOf(int week, float& goodMs, float& perfectMs) const {
    goodMs = perfectMs = 0;
    if (week < 0 || week >= static_cast<int>(listWeeks.size()) || listNotes.empty() || !listNotes[0]) return;
    const auto* collider = listNotes[0]->GetComponent<platform::Collider2D>();
    if (!collider) return;
    const platform::Vec3 scale = listNotes[0]->transform().localScale();
    const float half = collider->Shape({scale.x, scale.y}).halfExtents.y;
    const float travel = FieldEdge::travelTime(*noteParent, *borderTop, listWeeks[static_cast<size_t>(week)].durationNote);
    const float distance = borderTop->transform().position().y - noteParent->transform().position().y;
    if (!(travel > 0) || !(distance > 0)) return;
    const float speed = distance / travel;
    goodMs = (rays_.offset + half) / speed * 1000.0f;
    perfectMs = half / speed * 1000.0f;
}

bool RoundController::finishRun(int winner) {
    if (!runOpen_) return false;
    stopClock();
    runOpen_ = false;
    FinishedRun run;
    const RoundScreens& ui = screens();
    run.song = ui.pickedSong.key;
    run.title = ui.pickedSong.title;
    run.mode = mode();
    run.results = results_;
    run.winner = winner;
    windowsOf(results_.weekReached, run.goodMs, run.perfectMs);
    return RecordRun(run);
}

void RoundController::ShowBanner() {
    if (screens().InRound()) AdAssignment::ShowBanner();
}

platform::Routine RoundController::WaitDo(float time, std::function<void()> callback) {
    return RoundSteps::After(time, std::move(callback));
}

platform::Routine RoundController::endAnimator(Ref<platform::Animator> animator) {
    return RoundSteps::EndPass(std::move(animator));
}

platform::GameObject& RoundController::checkPointOf(TypeNote lane) {
    return *ForLane(lane, checkLeft, checkUp, checkDown, checkRight);
}

void RoundController::clearNotes() {
    RoundSteps::ClearChildren(*noteParent);
}
