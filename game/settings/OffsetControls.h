#pragma once
// The settings screen's two offsets (see Offsets) with their − and + buttons, 5 ms a press;
// the values shown follow the record, also after a calibration changes it.
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Text.h"

class OffsetControls : public platform::Behaviour {
public:
    static constexpr int kStepMs = 5;

    platform::Ref<platform::Text> inputText;
    platform::Ref<platform::Text> visualText;

    static auto fieldList() {
        using namespace platform::reflect;
        using C = OffsetControls;
        return fields(field("inputText", &C::inputText), field("visualText", &C::visualText),
                      method("InputMinus", &C::InputMinus), method("InputPlus", &C::InputPlus),
                      method("VisualMinus", &C::VisualMinus), method("VisualPlus", &C::VisualPlus));
    }

    // "0 ms", "35 ms late", "20 ms early".
    static std::string Describe(int ms);

    void Update() override;
    void InputMinus();
    void InputPlus();
    void VisualMinus();
    void VisualPlus();

private:
    // One step of the input offset (or the visual one) by `byMs`, clamped and saved by the record.
    void step(bool input, int byMs);
    void show();

    int shownInput_ = -1000;
    int shownVisual_ = -1000;
};
