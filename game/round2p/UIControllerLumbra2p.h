#pragma once
// The two-player round's screens and panels (see RoundScreens): the end screen holds the winner
// displays (child 0 for player 1, child 1 for player 2), the pass bar is the balance (its
// authored maximum is where player 1 wins), and player 2's lane buttons are bound to their
// handlers without being read.
#include <string>

#include "game/progress/RunResults.h"
#include "game/shared/LiveAs.h"
#include "game/shared/RoundScreens.h"
#include "platform/reflect/Fields.h"

class UIControllerLumbra2p : public RoundScreens {
public:
    static inline const LiveAs<UIControllerLumbra2p, RoundScreens> Instance{};

    // Beside the winner on the end screen: each player's passes, Perfects and streak, and
    // "New best!".
    platform::Ref<platform::Text> player1Results, player2Results;
    platform::Ref<platform::GameObject> newBest;

    static auto fieldList() {
        using namespace platform::reflect;
        using U = UIControllerLumbra2p;
        return fields(RoundScreens::fieldList(), field("player1Results", &U::player1Results),
                      field("player2Results", &U::player2Results), field("newBest", &U::newBest), method("OnClick_Left2", &U::OnClick_Left2),
                      method("OnClick_Up2", &U::OnClick_Up2), method("OnClick_Down2", &U::OnClick_Down2),
                      method("OnClick_Right2", &U::OnClick_Right2));
    }

    // The balance bar's maximum; checked when the scene loads.
    std::string AuthoredFault() const;

    void P1Win();
    void P2Win();
    void ShowResults(const RunResults& results, bool beaten);

    void OnClick_Left2();
    void OnClick_Up2();
    void OnClick_Down2();
    void OnClick_Right2();
    // Player two's lane buttons are plain scene buttons beside player one's: Left2, Up2, ...
    platform::GameObject* LaneButton(bool playerOne, TypeNote lane) const override;

private:
    void showWinner(int shown, int hidden);
};
