#pragma once
// The two-player round's screens and panels: switches them, shows the winner on the end screen,
// forwards both players' lane buttons to the round controller's judges, and handles start, next
// week, tap to play, restart and menu.
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class UIControllerLumbra2p : public platform::Behaviour {
public:
    static platform::Ref<UIControllerLumbra2p> Instance;

    platform::Ref<platform::GameObject> homeScreen, inGameScreen;
    // Holds the winner displays: child 0 for player 1, child 1 for player 2.
    platform::Ref<platform::GameObject> endGameScreen;
    platform::Ref<platform::GameObject> currentScreen;
    // Player 1's lane buttons; player 2's are bound to the handlers without reading them.
    platform::Ref<platform::GameObject> left, up, down, right;
    platform::Ref<platform::GameObject> buttonPanel, countPanel, nextWeekPanel, tapToPlayPanel;
    // The balance bar; its authored maximum is where player 1 wins.
    platform::Ref<platform::Slider> notePass;
    platform::Ref<platform::Text> weekText;
    platform::Ref<platform::RectTransform> buttonPanelRT;

    static auto fieldList() {
        using namespace platform::reflect;
        using U = UIControllerLumbra2p;
        return fields(
            field("homeScreen", &U::homeScreen), field("inGameScreen", &U::inGameScreen),
            field("endGameScreen", &U::endGameScreen), field("currentScreen", &U::currentScreen),
            field("left", &U::left), field("up", &U::up), field("down", &U::down), field("right", &U::right),
            field("buttonPanel", &U::buttonPanel), field("countPanel", &U::countPanel),
            field("nextWeekPanel", &U::nextWeekPanel), field("tapToPlayPanel", &U::tapToPlayPanel),
            field("notePass", &U::notePass), field("weekText", &U::weekText),
            field("buttonPanelRT", &U::buttonPanelRT), method("SetupScaleUI", &U::SetupScaleUI),
            method("OnClick_Start", &U::OnClick_Start), method("OnClick_NextWeek", &U::OnClick_NextWeek),
            method("OnClick_TapToPlay", &U::OnClick_TapToPlay),
            method("OnClick_Restart", &U::OnClick_Restart), method("OnClick_ListMenu", &U::OnClick_ListMenu),
            method("OnClick_Left", &U::OnClick_Left), method("OnClick_Up", &U::OnClick_Up),
            method("OnClick_Down", &U::OnClick_Down), method("OnClick_Right", &U::OnClick_Right),
            method("OnClick_Left2", &U::OnClick_Left2), method("OnClick_Up2", &U::OnClick_Up2),
            method("OnClick_Down2", &U::OnClick_Down2), method("OnClick_Right2", &U::OnClick_Right2));
    }

    void Start() override;
    // The balance bar's maximum; checked when the scene loads.
    std::string AuthoredFault() const;

    void OpenScreen(platform::Ref<platform::GameObject> screen);
    void ShowNextWeek();
    void HidenTapToPlay();
    void SetupScaleUI();
    void P1Win();
    void P2Win();

    void OnClick_Start();
    void OnClick_NextWeek();
    void OnClick_TapToPlay();
    void OnClick_Restart();
    void OnClick_ListMenu();
    void OnClick_Left();
    void OnClick_Up();
    void OnClick_Down();
    void OnClick_Right();
    void OnClick_Left2();
    void OnClick_Up2();
    void OnClick_Down2();
    void OnClick_Right2();

private:
    void showWinner(int shown, int hidden);
};
