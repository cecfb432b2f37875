#pragma once
// The player bot on the settings screen when the run is started with autoplay: presses each of
// `steps` in turn (the calibrations' buttons) once it has been shown for `reactionTime` seconds,
// taps the calibration's pad on every beat `latency` seconds late, accepts the result and prints
// it: "autoplay: calibrated the sound to 40 ms late". Without autoplay it switches itself off.
#include <vector>

#include "game/bots/PlayerBot.h"
#include "game/settings/CalibrationPanel.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class CalibrationBot : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> steps;
    platform::Ref<CalibrationPanel> calibration;
    platform::Ref<platform::GameObject> pad;
    platform::Ref<platform::GameObject> accept;
    float reactionTime = 0.8f;
    float latency = 0;  // seconds each tap comes after its beat; --bot-latency overrides it

    static auto fieldList() {
        using namespace platform::reflect;
        using B = CalibrationBot;
        return fields(field("steps", &B::steps), field("calibration", &B::calibration), field("pad", &B::pad),
                      field("accept", &B::accept), field("reactionTime", &B::reactionTime),
                      field("latency", &B::latency));
    }

    void Start() override;
    void Update() override;

private:
    void tap();
    void report(int resultMs) const;

    PlayerBot bot_;
    size_t step_ = 0;
    int tapped_ = 0;
};
