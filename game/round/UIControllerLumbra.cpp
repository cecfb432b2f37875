#include "game/round/UIControllerLumbra.h"

#include <algorithm>
#include <string>

#include "Tovi/Audio/Audio.h"
#include "Tovi/ads/AdAssignment.h"
#include "game/round/GameControllerLumbra.h"
#include "game/shared/ScreenSwitch.h"
#include "platform/core/Screen.h"

platform::Ref<UIControllerLumbra> UIControllerLumbra::Instance;

namespace {

void playButtonSound() {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
}

// Both tracks stopped, so that the next tap to play starts them from their beginning.
void stopTracks() {
    GameControllerLumbra& controller = *GameControllerLumbra::Instance;
    controller.instAudioSource->Stop();
    controller.voiceAudioSource->Stop();
    controller.isNewClip = true;
}

}  // namespace

void UIControllerLumbra::Start() {
    Instance = this;
}

void UIControllerLumbra::OpenScreen(platform::Ref<platform::GameObject> screen) {
    SwitchScreen(currentScreen, screen);
}

void UIControllerLumbra::ShowNextWeek() {
    buttonPanel->SetActive(false);
    countPanel->SetActive(false);
    nextWeekPanel->SetActive(true);
    // The week has already advanced: to 0 once the last week of the table is passed.
    if (nextWeekHint)
        nextWeekHint->text(GameControllerLumbra::Instance->currentWeek == 0 ? "All weeks passed! Back to the first week"
                                                                           : "The next week is faster");
}

void UIControllerLumbra::ShowWeekReached(int week) {
    if (weekReachedText) weekReachedText->text("Reached week " + std::to_string(week));
}

void UIControllerLumbra::HidenTapToPlay() {
    tapToPlayPanel->SetActive(false);
    buttonPanel->SetActive(true);
    countPanel->SetActive(true);
}

void UIControllerLumbra::SetupScaleUI() {
    const float scale = std::clamp(static_cast<float>(platform::Screen::height()) / 1080.0f, 1.0f, 1.3f);
    buttonPanelRT->transform().localScale({scale, scale, 1});
}

void UIControllerLumbra::OnClick_Start() {
    playButtonSound();
    OpenScreen(inGameScreen);
    tapToPlayPanel->SetActive(true);
}

void UIControllerLumbra::OnClick_NextWeek() {
    playButtonSound();
    nextWeekPanel->SetActive(false);
    AdAssignment::ShowAds();
    tapToPlayPanel->SetActive(true);
}

void UIControllerLumbra::OnClick_TapToPlay() {
    playButtonSound();
    HidenTapToPlay();
    GameControllerLumbra::Instance->Play();
}

void UIControllerLumbra::OnClick_Restart() {
    stopTracks();
    playButtonSound();
    AdAssignment::ShowAds();
    tapToPlayPanel->SetActive(true);
    OpenScreen(inGameScreen);
}

void UIControllerLumbra::OnClick_ListMenu() {
    stopTracks();
    playButtonSound();
    AdAssignment::ShowAds();
    nextWeekPanel->SetActive(false);
    GameControllerLumbra::Instance->OnGameStart();
}

void UIControllerLumbra::OnClick_Left() {
    GameControllerLumbra::Instance->RaycastLeft();
}
void UIControllerLumbra::OnClick_Up() {
    GameControllerLumbra::Instance->RaycastUp();
}
void UIControllerLumbra::OnClick_Down() {
    GameControllerLumbra::Instance->RaycastDown();
}
void UIControllerLumbra::OnClick_Right() {
    GameControllerLumbra::Instance->RaycastRight();
}
