#pragma once
// The round's pause: `PauseButton` (shown while a week is played) opens `PausePanel` and holds the
// game still exactly as the application's pause does (no time passes for the notes, routines and
// timers; the sound stops), with the interface live. Its `ResumeButton` closes the panel and
// gives the player the start wait of a new week (startWait seconds, "Get ready" on screen)
// before play goes on; its `HomeButton` leaves for the home scene. Escape and a pad's Start
// press the pause and resume buttons through the round's bindings.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Fields.h"

class RoundPause : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> pauseButton, pausePanel, getReady, lanes, tapToPlay;
    float startWait = 1;

    static auto fieldList() {
        using namespace platform::reflect;
        using P = RoundPause;
        return fields(field("pauseButton", &P::pauseButton), field("pausePanel", &P::pausePanel),
                      field("getReady", &P::getReady), field("lanes", &P::lanes),
                      field("tapToPlay", &P::tapToPlay),
                      field("startWait", &P::startWait), method("OnClick_Pause", &P::OnClick_Pause),
                      method("OnClick_Resume", &P::OnClick_Resume));
    }

    void OnClick_Pause();
    void OnClick_Resume();
    bool paused() const { return paused_; }

    void Update() override;
    void OnDestroy() override;

private:
    // While a week is played: the lanes shown, and no tap-to-play panel over them.
    bool playing() const;

    bool paused_ = false;
    bool waiting_ = false;  // the start wait after a resume
};
