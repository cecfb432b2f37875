/*
 * Connects player two's lane buttons to the live controller's judges and prepares the end screen
 * for the winner. Start must have set Instance before the controller's screens() is used.
 */
#include "game/round2p/UIControllerLumbra2p.h"

#include "game/round2p/GameControllerLumbra2p.h"
#include "game/shared/RoundContent.h"

platform::Ref<UIControllerLumbra2p> UIControllerLumbra2p::Instance;

std::string UIControllerLumbra2p::AuthoredFault() const {
    // A scene without a pass bar reports no fault here; only the maximum of an existing bar is
    // judged.
    return notePass ? RoundContent::BalanceFault(notePass->maxValue()) : std::string();
}

void UIControllerLumbra2p::Start() {
    Instance = this;
}

void UIControllerLumbra2p::P1Win() {
    showWinner(0, 1);
}

void UIControllerLumbra2p::P2Win() {
    showWinner(1, 0);
}

// Both children are set each time, since an earlier round may have left the other winner's display
// on.
void UIControllerLumbra2p::showWinner(int shown, int hidden) {
    endGameScreen->transform().GetChild(shown)->gameObject().SetActive(true);
    endGameScreen->transform().GetChild(hidden)->gameObject().SetActive(false);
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

RoundController& UIControllerLumbra2p::round() const {
    return *GameControllerLumbra2p::Instance;
}
