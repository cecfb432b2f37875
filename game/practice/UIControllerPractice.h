#pragma once
// The practice round's screens (see RoundScreens). The home screen picks the week (− and +,
// 1 to the last) and the speed (0.5x, 0.75x, 1x) above the song list; a song picked at a slower
// speed plays time-stretched with its pitch kept, and the tap to play waits, under "Slowing the
// song", until the stretch is done. Where the build cannot stretch a song only 1x is offered, and
// a line says why. The end screen shows the run's results each time the week is passed.
#include <memory>

#include "game/progress/RunResults.h"
#include "game/shared/LiveAs.h"
#include "game/shared/RoundScreens.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class GameControllerPractice;

class UIControllerPractice : public RoundScreens {
public:
    static inline const LiveAs<UIControllerPractice, RoundScreens> Instance{};

    platform::Ref<platform::Slider> noteMiss;
    // The picker: its two labels, the slower speeds' buttons and the line shown in their place
    // where songs cannot be slowed.
    platform::Ref<platform::Text> weekChoice, speedChoice;
    platform::Ref<platform::GameObject> slowerSpeeds, noStretch;
    // Over the in-game screen while the slowed song is made.
    platform::Ref<platform::GameObject> preparing;
    // The end screen: what was passed, and the run's grades, streak and timing.
    platform::Ref<platform::Text> passedText, perfect, good, miss, streak, timing;

    static auto fieldList() {
        using namespace platform::reflect;
        using U = UIControllerPractice;
        return fields(RoundScreens::fieldList(), field("noteMiss", &U::noteMiss),
                      field("weekChoice", &U::weekChoice), field("speedChoice", &U::speedChoice),
                      field("slowerSpeeds", &U::slowerSpeeds), field("noStretch", &U::noStretch),
                      field("preparing", &U::preparing), field("passedText", &U::passedText),
                      field("perfect", &U::perfect), field("good", &U::good), field("miss", &U::miss),
                      field("streak", &U::streak), field("timing", &U::timing),
                      method("OnClick_WeekMinus", &U::OnClick_WeekMinus),
                      method("OnClick_WeekPlus", &U::OnClick_WeekPlus),
                      method("OnClick_Speed050", &U::OnClick_Speed050),
                      method("OnClick_Speed075", &U::OnClick_Speed075),
                      method("OnClick_Speed100", &U::OnClick_Speed100));
    }

    void Start() override;
    // Shows the tap to play once the slowed song is ready.
    void Update() override;

    void OnClick_WeekMinus();
    void OnClick_WeekPlus();
    void OnClick_Speed050();
    void OnClick_Speed075();
    void OnClick_Speed100();

    // The song at the picked speed; the tap to play waits for it.
    void StartSong(std::shared_ptr<platform::AudioClip> instClip,
                   std::shared_ptr<platform::AudioClip> voiceClip) override;
    // The picker's labels for the round's choice.
    void ShowChoice(const GameControllerPractice& practice);
    // The end screen's lines on the run so far.
    void ShowResults(const GameControllerPractice& practice, const RunResults& results);

private:
    void pickSpeed(float speed);

    bool preparing_ = false;
};
