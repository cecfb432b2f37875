#pragma once
// What the screen controllers of both rounds share: the home, in-game and end screens, player
// one's lane buttons, the panels of the in-game screen, the pass bar and the week label; the
// screen switch; and the handlers of start, next week, tap to play, restart, menu and player
// one's lanes, which forward to the mode's round controller.
#include <memory>
#include <string>

#include "game/shared/TypeNote.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class RoundController;

class RoundScreens : public platform::Behaviour {
public:
    // The live screen controller, whatever the round's mode; set before its first frame.
    static inline platform::Ref<RoundScreens> Instance;

    platform::Ref<platform::GameObject> homeScreen, inGameScreen, endGameScreen;
    platform::Ref<platform::GameObject> currentScreen;
    platform::Ref<platform::GameObject> left, up, down, right;
    platform::Ref<platform::GameObject> buttonPanel, countPanel, nextWeekPanel, tapToPlayPanel;
    platform::Ref<platform::Slider> notePass;
    platform::Ref<platform::Text> weekText;
    platform::Ref<platform::RectTransform> buttonPanelRT;
    // The song being played, as the player's progress knows it (see PlayerProgress::Best).
    struct PickedSong {
        std::string key;
        std::string title;
    };
    PickedSong pickedSong;

    static auto fieldList() {
        using namespace platform::reflect;
        using U = RoundScreens;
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
            method("OnClick_Down", &U::OnClick_Down), method("OnClick_Right", &U::OnClick_Right));
    }

    void Start() override;

    // Shows the screen in place of the current one; the in-game and end screens ask for the
    // banner, the song list takes it away.
    void OpenScreen(platform::Ref<platform::GameObject> screen);
    // Whether a round is on screen rather than the song list.
    bool InRound() const;
    // The banner leaves with the round's scene.
    void OnDestroy() override;
    virtual void ShowNextWeek();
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
    // A song picked from the list: the in-game screen opens at tap-to-play, with the round's
    // tracks stopped and holding the song's two clips.
    virtual void StartSong(std::shared_ptr<platform::AudioClip> instClip,
                           std::shared_ptr<platform::AudioClip> voiceClip);
    // The button that plays a lane of either player's side (player one's are `left`, ...), or
    // nullptr where the mode has none.
    virtual platform::GameObject* LaneButton(bool playerOne, TypeNote lane) const;

protected:
    // The live round controller.
    RoundController& round() const;
};
