#pragma once
// The single-player round's screens and panels: switches them, forwards the lane buttons to
// the round controller's judges, and handles start, next week, tap to play, restart and menu.
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class UIControllerLumbra : public platform::Behaviour {
public:
    static platform::Ref<UIControllerLumbra> Instance;

    platform::Ref<platform::GameObject> homeScreen, inGameScreen, endGameScreen;
    platform::Ref<platform::GameObject> currentScreen;
    platform::Ref<platform::GameObject> left, up, down, right;
    platform::Ref<platform::GameObject> buttonPanel, countPanel, nextWeekPanel, tapToPlayPanel;
    platform::Ref<platform::Slider> noteMiss, notePass;
    platform::Ref<platform::Text> weekText;
    platform::Ref<platform::RectTransform> buttonPanelRT;
    // Optional labels that say what happened: the next-week card's hint (faster, or back to the
    // first week after the last) and the week a lost run reached.
    platform::Ref<platform::Text> nextWeekHint;
    platform::Ref<platform::Text> weekReachedText;

    static auto fieldList() {
        using namespace platform::reflect;
        using U = UIControllerLumbra;
        return fields(
            field("homeScreen", &U::homeScreen), field("inGameScreen", &U::inGameScreen),
            field("endGameScreen", &U::endGameScreen), field("currentScreen", &U::currentScreen),
            field("left", &U::left), field("up", &U::up), field("down", &U::down), field("right", &U::right),
            field("buttonPanel", &U::buttonPanel), field("countPanel", &U::countPanel),
            field("nextWeekPanel", &U::nextWeekPanel), field("tapToPlayPanel", &U::tapToPlayPanel),
            field("noteMiss", &U::noteMiss), field("notePass", &U::notePass), field("weekText", &U::weekText),
            field("buttonPanelRT", &U::buttonPanelRT), field("nextWeekHint", &U::nextWeekHint),
            field("weekReachedText", &U::weekReachedText), method("SetupScaleUI", &U::SetupScaleUI),
            method("OnClick_Start", &U::OnClick_Start), method("OnClick_NextWeek", &U::OnClick_NextWeek),
            method("OnClick_TapToPlay", &U::OnClick_TapToPlay),
            method("OnClick_Restart", &U::OnClick_Restart), method("OnClick_ListMenu", &U::OnClick_ListMenu),
            method("OnClick_Left", &U::OnClick_Left), method("OnClick_Up", &U::OnClick_Up),
            method("OnClick_Down", &U::OnClick_Down), method("OnClick_Right", &U::OnClick_Right));
    }

    void Start() override;

    void OpenScreen(platform::Ref<platform::GameObject> screen);
    void ShowNextWeek();
    // The end screen's line for a run lost in `week` (numbered as the week label numbers it).
    void ShowWeekReached(int week);
    void HidenTapToPlay();
    void SetupScaleUI();

    void OnClick_Start();
    void OnClick_NextWeek();
    void OnClick_TapToPlay();
    void OnClick_Restart();
    void OnClick_ListMenu();
    void OnClick_Left();
    void OnClick_Up();
    void OnClick_Down();
    void OnClick_Right();
};
