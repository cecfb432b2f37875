/*
 * Shows the two-player round's outcome and passes player two's button presses on. The round
 * controller calls ShowResults for the texts and P1Win or P2Win for the winner's panel, while the
 * OnClick methods hand a lane to the live round with `false` for player two.
 */
#include "game/round2p/UIControllerLumbra2p.h"

#include "game/shared/RoundController.h"
#include "game/shared/NewBest.h"
#include "game/shared/RoundContent.h"

namespace {

std::string resultsOf(const char* who, const PlayerRun& run) {
    // Passes include the Perfect ones: 30 Perfect and 12 Good read "42 passes" and "30 Perfect".
    return std::string(who) + "\n" + std::to_string(run.passes()) + " passes\n" + std::to_string(run.perfect) +
           " Perfect\nStreak " + std::to_string(run.longestStreak);
}

}  // namespace

std::string UIControllerLumbra2p::AuthoredFault() const {
    // Without a pass bar there is no maximum to check, so the answer is an empty string.
    return notePass ? RoundContent::BalanceFault(notePass->maxValue()) : std::string();
}

void UIControllerLumbra2p::P1Win() {
    showWinner(0, 1);
}

void UIControllerLumbra2p::P2Win() {
    showWinner(1, 0);
}

void UIControllerLumbra2p::ShowResults(const RunResults& results, bool beaten) {
    if (player1Results) player1Results->text(resultsOf("Player one", results.players[0]));
    if (player2Results) player2Results->text(resultsOf("Player two", results.players[1]));
    ShowNewBest(newBest, beaten);
}

void UIControllerLumbra2p::showWinner(int shown, int hidden) {
    // The end screen's first two children are the winner panels, player one's at index 0 and
    // player two's at 1, so their order matters. Both are set each time, which clears the panel of
    // an earlier round.
    endGameScreen->transform().GetChild(shown)->gameObject().SetActive(true);
    endGameScreen->transform().GetChild(hidden)->gameObject().SetActive(false);
}

void UIControllerLumbra2p::OnClick_Left2() {
    round().RaycastLane(TypeNote::Left, false);
}
void UIControllerLumbra2p::OnClick_Up2() {
    round().RaycastLane(TypeNote::Up, false);
}
void UIControllerLumbra2p::OnClick_Down2() {
    round().RaycastLane(TypeNote::Down, false);
}
void UIControllerLumbra2p::OnClick_Right2() {
    round().RaycastLane(TypeNote::Right, false);
}

platform::GameObject* UIControllerLumbra2p::LaneButton(bool playerOne, TypeNote lane) const {
    if (playerOne) return RoundScreens::LaneButton(true, lane);
    // Indexed by the lane's value, so the names must keep the order of TypeNote.
    static constexpr const char* names[] = {"Left2", "Up2", "Down2", "Right2"};
    platform::Transform* button = buttonPanel->transform().Find(names[static_cast<int>(lane)]);
    return button ? &button->gameObject() : nullptr;
}
