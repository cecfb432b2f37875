/*
 * Moves the player between the song list, the tap-to-play panel and the running round. Handlers
 * change panels and screens here and leave notes and tracks to the round controller, so that
 * controller must be live before a handler that uses round() runs. OpenScreen is the shared path
 * for a screen change: it updates currentScreen, from which InRound and so the banner follow.
 */
#include "game/shared/RoundScreens.h"

#include <algorithm>

#include "Tovi/Audio/Audio.h"
#include "Tovi/ads/AdAssignment.h"
#include "game/shared/Lanes.h"
#include "game/shared/RoundController.h"
#include "game/shared/ScreenSwitch.h"
#include "platform/core/Screen.h"

namespace {

void playButtonSound() {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
}

}  // namespace

void RoundScreens::Start() {
    Instance = this;
}

RoundController& RoundScreens::round() const {
    return *RoundController::Instance;
}

platform::GameObject* RoundScreens::LaneButton(bool playerOne, TypeNote lane) const {
    // Player two has no buttons here, so that side gets nullptr; the four arguments follow
    // TypeNote's order.
    return playerOne ? ForLane(lane, left, up, down, right).get() : nullptr;
}

// Banners belong to the round being played: none over the song list.
void RoundScreens::OpenScreen(platform::Ref<platform::GameObject> screen) {
    SwitchScreen(currentScreen, screen);
    // InRound reads currentScreen, so this test has to come after the switch.
    if (InRound())
        AdAssignment::ShowBanner();
    else
        AdAssignment::HideBanner();
}

bool RoundScreens::InRound() const {
    // With no screen opened yet the answer is false.
    return currentScreen && currentScreen != homeScreen;
}

void RoundScreens::OnDestroy() {
    AdAssignment::HideBanner();
}

void RoundScreens::ShowNextWeek() {
    buttonPanel->SetActive(false);
    countPanel->SetActive(false);
    nextWeekPanel->SetActive(true);
}

void RoundScreens::HidenTapToPlay() {
    tapToPlayPanel->SetActive(false);
    buttonPanel->SetActive(true);
    countPanel->SetActive(true);
}

void RoundScreens::SetupScaleUI() {
    // The scale grows with height from 1080 pixels and stays within 1 to 1.3: 720 gives 0.67,
    // raised to 1; 1200 gives 1.11; 1440 gives 1.33, cut to 1.3.
    const float scale = std::clamp(static_cast<float>(platform::Screen::height()) / 1080.0f, 1.0f, 1.3f);
    buttonPanelRT->transform().localScale({scale, scale, 1});
}

void RoundScreens::OnClick_Start() {
    playButtonSound();
    OpenScreen(inGameScreen);
    tapToPlayPanel->SetActive(true);
}

void RoundScreens::OnClick_NextWeek() {
    playButtonSound();
    nextWeekPanel->SetActive(false);
    AdAssignment::ShowAds();
    tapToPlayPanel->SetActive(true);
}

void RoundScreens::OnClick_TapToPlay() {
    playButtonSound();
    HidenTapToPlay();
    round().Play();
}

void RoundScreens::OnClick_Restart() {
    round().StopTracks();
    playButtonSound();
    AdAssignment::ShowAds();
    tapToPlayPanel->SetActive(true);
    OpenScreen(inGameScreen);
}

// The two-player round never shows the next-week card, so hiding it there changes nothing.
void RoundScreens::OnClick_ListMenu() {
    round().StopTracks();
    playButtonSound();
    AdAssignment::ShowAds();
    nextWeekPanel->SetActive(false);
    // The same call RoundSteps::Start makes when the scene begins, so leaving a round ends in the
    // same opening state.
    round().OnGameStart();
}

void RoundScreens::StartSong(std::shared_ptr<platform::AudioClip> instClip,
                            std::shared_ptr<platform::AudioClip> voiceClip) {
    OnClick_Start();
    RoundController& controller = round();
    // Both sources are stopped before their clips are replaced; playback waits for
    // OnClick_TapToPlay.
    controller.StopTracks();
    controller.instAudioSource->clip(std::move(instClip));
    controller.voiceAudioSource->clip(std::move(voiceClip));
}

void RoundScreens::OnClick_Left() {
    round().RaycastLeft();
}
void RoundScreens::OnClick_Up() {
    round().RaycastUp();
}
void RoundScreens::OnClick_Down() {
    round().RaycastDown();
}
void RoundScreens::OnClick_Right() {
    round().RaycastRight();
}
