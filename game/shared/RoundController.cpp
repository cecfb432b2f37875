/*
 * Carries a round from the home screen through its weeks to a recorded run. OnGameStart resets the
 * counts, Play opens a run or continues it and starts the mode's spawner, and finishRun closes it.
 * A tap becomes an instant, waits for LateUpdate or is judged at once, and judge casts rays over
 * the field as it stood then, passes the note it struck and announces the result. These steps
 * share the results, the play clock and nextLaunch, while the modes supply spawning, counting and
 * endings through virtual methods.
 */
#include "game/shared/RoundController.h"

#include <string>
#include <utility>
#include <vector>

#include "Tovi/Audio/Audio.h"
#include "Tovi/ads/AdAssignment.h"
#include "game/progress/RunRecord.h"
#include "game/shared/FieldAt.h"
#include "game/shared/FieldEdge.h"
#include "game/shared/Lanes.h"
#include "game/shared/NewBest.h"
#include "game/shared/Offsets.h"
#include "game/shared/RoundContent.h"
#include "game/shared/RisingNote.h"
#include "game/shared/RoundScreens.h"
#include "platform/core/Instantiate.h"
#include "platform/core/PressInstant.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics2d/Collider2D.h"

using platform::Ref;
using platform::Vec3;

void RoundController::Start() {
    StartCoroutine(RoundSteps::Start<RoundController, RoundScreens>(*this));
}

RoundScreens& RoundController::screens() const {
    return *RoundScreens::Instance;
}

void RoundController::CurrentWeek(int value) {
    currentWeek = value;
    screens().weekText->text("Week " + std::to_string(value));
}

void RoundController::NotesPass(int value) {
    notesPass = value;
    screens().notePass->value(static_cast<float>(value));
    // While the taps of one instant are judged the notice is only remembered, so two passes at the
    // same instant lead to one passesChanged call that sees both.
    if (holdingPasses_)
        passesHeld_ = true;
    else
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
    // A run spans several weeks: the results are cleared only when no run is open, so playing the
    // next week adds to the same totals.
    if (!runOpen_) {
        results_ = RunResults();
        runOpen_ = true;
    }
    playingSince_ = platform::Time::timeAsDouble();
    nextLaunch = platform::PressInstant::Current();
    taps_.EndRests();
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
    // The flag chooses between starting the tracks from their beginning and resuming paused ones;
    // StopTracks sets it again.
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

// Returns the grade and leaves what was struck in the member hit, which the next cast may replace,
// so read it before casting again.
int RoundController::RaycastNote(Vec3 point) {
    return RoundSteps::Cast(rays_, point, hit);
}

// The player argument is ignored because this class has one side only; a mode with two sides
// overrides the method.
RoundController::LaneParts RoundController::partsOf(bool, TypeNote lane) {
    return {checkPointOf(lane), ForLane(lane, aniLeft, aniUp, aniDown, aniRight),
            ForLane(lane, resultCheckLeft, resultCheckUp, resultCheckDown, resultCheckRight)};
}

void RoundController::tap(bool playerOne, TypeNote lane) {
    const std::optional<double> given = platform::PressInstant::Given();
    // A positive input offset moves the tap earlier: one given at 10.00 with an offset of 50 ms is
    // judged at 9.95.
    const double instant = given.value_or(platform::Time::timeAsDouble()) - Offsets::InputSeconds();
    const LaneTaps::Tap tap{playerOne, lane, instant};
    if (given)
        taps_.Add(tap);
    else
        judge(tap);
}

void RoundController::LateUpdate() {
    if (!taps_.empty()) judgeTaps();
}

void RoundController::judgeTaps() {
    for (const std::vector<LaneTaps::Tap>& sameInstant : taps_.TakeByInstant()) {
        holdingPasses_ = true;
        for (const LaneTaps::Tap& tap : sameInstant) judge(tap);
        holdingPasses_ = false;
        // The flag is cleared before the call and holding is already off, so a count changed
        // inside passesChanged is announced directly and nothing carries over to the next instant.
        if (std::exchange(passesHeld_, false)) passesChanged();
    }
}

void RoundController::judge(const LaneTaps::Tap& tap) {
    // Asking also restarts a running rest, so this must be called just once for each tap.
    if (taps_.Resting(tap, restAfterEmptyTap)) return;
    const LaneParts lane = partsOf(tap.playerOne, tap.lane);
    const Vec3 check = lane.checkPoint.transform().position();
    int grade = 0;
    {
        // The inner block ends the rewound field right after the cast, so the notes are back where
        // they are drawn before a pass, its listeners or the next tap touch them.
        const FieldAt field(*noteParent, tap.instant);
        grade = RaycastNote(check);
    }
    if (grade < 1) {
        taps_.Rest(tap, restAfterEmptyTap);
        return;
    }
    auto* note = hit.collider->GetComponent<RisingNote>();
    // Positive when late: a tap at 10.03 on a note that crosses at 10.00 gives 0.03, recorded
    // below as 30 ms. It is worked out before Pass, which destroys the note's object.
    const double timing = tap.instant - note->InstantAt(check.y);
    const JudgedTap judged{tap.playerOne, tap.lane, grade, tap.instant, timing};
    feelPass(tap.playerOne, tap.lane);
    results_.player(tap.playerOne).Pass(grade, static_cast<float>(timing * 1000));
    note->Pass();
    lane.arrow->SetBool("Pass", true);
    StartCoroutine(endAnimator(lane.arrow));
    RoundSteps::ShowGrade(*this, lane.indicator, grade);
    onTapJudged.Invoke(judged);
}

void RoundController::RaycastLane(TypeNote lane, bool playerOne) {
    tap(playerOne, lane);
}

void RoundController::RaycastLeft() {
    tap(true, TypeNote::Left);
}
void RoundController::RaycastUp() {
    tap(true, TypeNote::Up);
}
void RoundController::RaycastDown() {
    tap(true, TypeNote::Down);
}
void RoundController::RaycastRight() {
    tap(true, TypeNote::Right);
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
    // A negative start marks a stopped clock, so weekPassed followed by finishRun counts the same
    // stretch once.
    if (playingSince_ < 0) return;
    results_.secondsPlayed += platform::Time::timeAsDouble() - playingSince_;
    playingSince_ = -1;
}

void RoundController::windowsOf(int week, float& goodMs, float& perfectMs) const {
    goodMs = perfectMs = 0;
    // Both windows stay 0 whenever they can't be worked out: a week outside the table, no usable
    // first template, no collider, or no positive distance or travel time.
    if (week < 0 || week >= static_cast<int>(listWeeks.size()) || listNotes.empty() || !listNotes[0]) return;
    const auto* collider = listNotes[0]->GetComponent<platform::Collider2D>();
    if (!collider) return;
    const platform::Vec3 scale = listNotes[0]->transform().localScale();
    const float half = collider->Shape({scale.x, scale.y}).halfExtents.y;
    const float travel = FieldEdge::travelTime(*noteParent, *borderTop, listWeeks[static_cast<size_t>(week)].durationNote);
    const float distance = borderTop->transform().position().y - noteParent->transform().position().y;
    if (!(travel > 0) || !(distance > 0)) return;
    const float speed = distance / travel;
    // Dividing a distance by the note's speed gives seconds. At 5 units a second, with a half
    // height of 0.5 and a ray offset of 0.5, Good is 200 ms and Perfect 100 ms.
    goodMs = (rays_.offset + half) / speed * 1000.0f;
    perfectMs = half / speed * 1000.0f;
}

bool RoundController::finishRun(int winner) {
    if (!runOpen_) return false;
    // Stopped before the results are copied below, so that the last stretch of play is in the
    // record.
    stopClock();
    // Closed before the mode is asked whether it records, so an unrecorded run ends too and the
    // next Play starts with fresh results. A second call returns false at the top.
    runOpen_ = false;
    if (!recordsRuns()) return false;
    FinishedRun run;
    const RoundScreens& ui = screens();
    run.song = ui.pickedSong.key;
    run.title = ui.pickedSong.title;
    run.mode = mode();
    run.results = results_;
    run.winner = winner;
    windowsOf(results_.weekReached, run.goodMs, run.perfectMs);
    const bool beaten = RecordRun(run);
    if (beaten) BurstNewBest(burstPoint());
    return beaten;
}

platform::Vec3 RoundController::burstPoint() const {
    const Vec3 left = checkLeft->transform().position(), right = checkRight->transform().position();
    // Midway between the outer check points: x of -4 and 2 gives -1. The height is the left one's.
    return {(left.x + right.x) / 2, left.y, 0};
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

void RoundController::celebrateWeek(TypeNote lane, Ref<platform::GameObject> effect) {
    // The callback runs after this method has returned, so lane and effect are captured by value.
    StartCoroutine(WaitDo(0.3f, [this, lane, effect] {
        RoundSteps::ShowWeekEffect(checkPointOf(lane).transform(), effect);
        Tovi::Audio::Play(Tovi::AudioList::Victory, 1.0f);
    }));
}

platform::GameObject& RoundController::checkPointOf(TypeNote lane) {
    return *ForLane(lane, checkLeft, checkUp, checkDown, checkRight);
}

const platform::GameObject& RoundController::randomTemplate() const {
    const int index = platform::Random::Range(0, static_cast<int>(listNotes.size()));
    return *listNotes.at(static_cast<size_t>(index));
}

RisingNote& RoundController::launchNote(const platform::GameObject& original, bool playerOne, float durationNote) {
    platform::GameObject& copy = platform::Instantiate(original, &noteParent->transform());
    auto* note = copy.GetComponent<RisingNote>();
    // These values must be set before the note's Start runs, since it takes position.y as the
    // start height and measures the rise to endValue from there.
    note->endValue = borderTop->transform().position().y;
    note->duration = FieldEdge::travelTime(*noteParent, *borderTop, durationNote);
    note->position = {CheckPoint(playerOne, note->typeNote).transform().position().x,
                      noteParent->transform().position().y, 0};
    // A set launch time keeps Start from choosing its own. The note holds a copy, so moving
    // nextLaunch on for the next note leaves this one alone.
    note->launchTime = nextLaunch;
    return *note;
}

void RoundController::clearNotes() {
    RoundSteps::ClearChildren(*noteParent);
}
