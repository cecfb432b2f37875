#include "game/round2p/UIControllerLumbra2p.h"

#include <algorithm>

#include "Tovi/Audio/Audio.h"
#include "Tovi/ads/AdAssignment.h"
#include "game/round2p/GameControllerLumbra2p.h"
#include "game/shared/RoundContent.h"
#include "game/shared/ScreenSwitch.h"
#include "platform/core/Screen.h"

platform::Ref<UIControllerLumbra2p> UIControllerLumbra2p::Instance;

namespace {

void playButtonSound() {
    Tovi::Audio::Play(Tovi::AudioList::Btn, 1.0f);
}

// Both tracks stopped, so that the next tap to play starts them from their beginning.
void stopTracks() {
    GameControllerLumbra2p& controller = *GameControllerLumbra2p::Instance;
    controller.instAudioSource->Stop();
    controller.voiceAudioSource->Stop();
    controller.isNewClip = true;
}

}  // namespace

std::string UIControllerLumbra2p::AuthoredFault() const {
    return notePass ? RoundContent::BalanceFault(notePass->maxValue()) : std::string();
}

void UIControllerLumbra2p::Start() {
    Instance = this;
}

void UIControllerLumbra2p::OpenScreen(platform::Ref<platform::GameObject> screen) {
    SwitchScreen(currentScreen, screen);
}

void UIControllerLumbra2p::ShowNextWeek() {
    buttonPanel->SetActive(false);
    countPanel->SetActive(false);
    nextWeekPanel->SetActive(true);
}

void UIControllerLumbra2p::HidenTapToPlay() {
    tapToPlayPanel->SetActive(false);
    buttonPanel->SetActive(true);
    countPanel->SetActive(true);
}

void UIControllerLumbra2p::SetupScaleUI() {
    const float scale = std::clamp(static_cast<float>(platform::Screen::height()) / 1080.0f, 1.0f, 1.3f);
    buttonPanelRT->transform().localScale({scale, scale, 1});
}

void UIControllerLumbra2p::P1Win() {
    showWinner(0, 1);
}

void UIControllerLumbra2p::P2Win() {
    showWinner(1, 0);
}

void UIControllerLumbra2p::showWinner(int shown, int hidden) {
    endGameScreen->transform().GetChild(shown)->gameObject().SetActive(true);
    endGameScreen->transform().GetChild(hidden)->gameObject().SetActive(false);
}

void UIControllerLumbra2p::OnClick_Start() {
    playButtonSound();
    OpenScreen(inGameScreen);
    tapToPlayPanel->SetActive(true);
}

void UIControllerLumbra2p::OnClick_NextWeek() {
    playButtonSound();
    nextWeekPanel->SetActive(false);
    AdAssignment::ShowAds();
    tapToPlayPanel->SetActive(true);
}

void UIControllerLumbra2p::OnClick_TapToPlay() {
    playButtonSound();
    HidenTapToPlay();
    GameControllerLumbra2p::Instance->Play();
}

void UIControllerLumbra2p::OnClick_Restart() {
    stopTracks();
    playButtonSound();
    AdAssignment::ShowAds();
    tapToPlayPanel->SetActive(true);
    OpenScreen(inGameScreen);
}

void UIControllerLumbra2p::OnClick_ListMenu() {
    stopTracks();
    playButtonSound();
    AdAssignment::ShowAds();
    GameControllerLumbra2p::Instance->OnGameStart();
}

void UIControllerLumbra2p::OnClick_Left() {
    GameControllerLumbra2p::Instance->RaycastLeft();
}
void UIControllerLumbra2p::OnClick_Up() {
    GameControllerLumbra2p::Instance->RaycastUp();
}
void UIControllerLumbra2p::OnClick_Down() {
    GameControllerLumbra2p::Instance->RaycastDown();
}
void UIControllerLumbra2p::OnClick_Right() {
    GameControllerLumbra2p::Instance->RaycastRight();
}
void UIControllerLumbra2p::OnClick_Left2() {
    GameControllerLumbra2p::Instance->RaycastLeft2();
}
void UIControllerLumbra2p::OnClick_Up2() {
    GameControllerLumbra2p::Instance->RaycastUp2();
}
void UIControllerLumbra2p::OnClick_Down2() {
    GameControllerLumbra2p::Instance->RaycastDown2();
}
void UIControllerLumbra2p::OnClick_Right2() {
    GameControllerLumbra2p::Instance->RaycastRight2();
}
