#pragma once
// Vibrates the device for a set time when its Vibrate is called (bind it to a button's click).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class VibrateButton : public platform::Behaviour {
public:
    std::int64_t milliseconds = 200;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("milliseconds", &VibrateButton::milliseconds),
                      method("Vibrate", &VibrateButton::Vibrate));
    }

    void Vibrate();
};
