#pragma once
// Shows how long a press-aware button is held: a meter that fills over `secondsToFill` and, when
// given, a label "held 1.2 s". Bind Empty to the button's onPointerDown, so that every press
// starts from zero, and Fill to its onPointerHover (every held frame); the last hold stays shown
// after the release.
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class HoldMeter : public platform::Behaviour {
public:
    platform::Ref<platform::Image> meter;
    platform::Ref<platform::Text> heldText;
    float secondsToFill = 1.5f;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("meter", &HoldMeter::meter), field("heldText", &HoldMeter::heldText),
                      field("secondsToFill", &HoldMeter::secondsToFill), method("Fill", &HoldMeter::Fill),
                      method("Empty", &HoldMeter::Empty));
    }

    // Adds one frame of scaled time to the hold.
    void Fill();
    void Empty();

private:
    void show();

    float held_ = 0;
};
