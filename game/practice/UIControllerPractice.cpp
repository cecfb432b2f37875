/*
 * Turns the picker's buttons into calls on the practice controller, which answers through
 * ShowChoice with the labels to show. StartSong swaps the song's clips for slowed ones at the
 * picked speed and, if they are not ready, hides the tap to play and sets preparing_. Update then
 * polls the clips until both are ready and brings the tap to play back.
 */
#include "game/practice/UIControllerPractice.h"

#include <cstdio>
#include <string>

#include "Tovi/Audio/Audio.h"
#include "game/practice/GameControllerPractice.h"
#include "game/shared/RunResultsText.h"

namespace {

// Hands back the same clip at full speed, and null for null. Otherwise it makes a new clip and
// starts its preparation, whose end shows in ready().
std::shared_ptr<platform::AudioClip> atSpeed(const std::shared_ptr<platform::AudioClip>& clip, float speed) {
    if (!clip || speed == 1) return clip;
    std::shared_ptr<platform::AudioClip> slowed = clip->Stretched(speed);
    slowed->Prepare();
    return slowed;
}

// A null clip counts as ready, so a song with only one clip is not held up by the other.
bool ready(const std::shared_ptr<platform::AudioClip>& clip) {
    return !clip || clip->ready();
}

}  // namespace

void UIControllerPractice::Start() {
    RoundScreens::Start();
    const bool canStretch = platform::AudioClip::CanStretch();
    if (slowerSpeeds) slowerSpeeds->SetActive(canStretch);
    if (noStretch) noStretch->SetActive(!canStretch);
}

void UIControllerPractice::Update() {
    // Without this flag the tap to play would be shown again on every update, even after play has
    // begun.
    if (!preparing_) return;
    const RoundController& practice = round();
    if (!ready(practice.instAudioSource->clip()) || !ready(practice.voiceAudioSource->clip())) return;
    preparing_ = false;
    if (preparing) preparing->SetActive(false);
    tapToPlayPanel->SetActive(true);
}

void UIControllerPractice::OnClick_WeekMinus() {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    GameControllerPractice& practice = *GameControllerPractice::Instance;
    practice.PickWeek(practice.practiceWeek - 1);
}

void UIControllerPractice::OnClick_WeekPlus() {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    GameControllerPractice& practice = *GameControllerPractice::Instance;
    practice.PickWeek(practice.practiceWeek + 1);
}

void UIControllerPractice::OnClick_Speed050() {
    pickSpeed(0.5f);
}
void UIControllerPractice::OnClick_Speed075() {
    pickSpeed(0.75f);
}
void UIControllerPractice::OnClick_Speed100() {
    pickSpeed(1.0f);
}

void UIControllerPractice::pickSpeed(float speed) {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
    // Where songs cannot be stretched each pick becomes 1x, which keeps atSpeed from asking for a
    // stretched clip.
    GameControllerPractice::Instance->PickSpeed(platform::AudioClip::CanStretch() ? speed : 1.0f);
}

void UIControllerPractice::StartSong(std::shared_ptr<platform::AudioClip> instClip,
                                     std::shared_ptr<platform::AudioClip> voiceClip) {
    const float speed = GameControllerPractice::Instance->speed;
    // Has to come before the checks below, which read the clips back from the audio sources and
    // not from the arguments.
    RoundScreens::StartSong(atSpeed(instClip, speed), atSpeed(voiceClip, speed));
    const RoundController& practice = round();
    if (ready(practice.instAudioSource->clip()) && ready(practice.voiceAudioSource->clip())) return;
    preparing_ = true;
    tapToPlayPanel->SetActive(false);
    if (preparing) preparing->SetActive(true);
}

void UIControllerPractice::ShowChoice(const GameControllerPractice& practice) {
    if (weekChoice)
        weekChoice->text("Week " + std::to_string(practice.practiceWeek + 1) + " of " +
                         std::to_string(practice.listWeeks.size()));
    char speed[32];
    // The %g format drops trailing zeros: 0.5 gives "Speed 0.5x" and 1 gives "Speed 1x".
    std::snprintf(speed, sizeof speed, "Speed %gx", static_cast<double>(practice.speed));
    if (speedChoice) speedChoice->text(speed);
}

void UIControllerPractice::ShowResults(const GameControllerPractice& practice, const RunResults& results) {
    if (passedText)
        passedText->text(practice.Choice() + ": passed " + std::to_string(results.weeksPassed) +
                         (results.weeksPassed == 1 ? " time" : " times"));
    ShowRunResults(results.player(true), perfect, good, miss, streak, timing);
}
