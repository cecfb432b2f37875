#pragma once
// The calibration's pad: a button whose every press is a tap at the instant it happened.
#include "game/settings/CalibrationPanel.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Button.h"

class CalibrationPad : public platform::Button {
public:
    platform::Ref<CalibrationPanel> calibration;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(platform::Button::fieldList(), field("calibration", &CalibrationPad::calibration));
    }

    void OnPointerDown(platform::PointerEvent& event) override;
};
