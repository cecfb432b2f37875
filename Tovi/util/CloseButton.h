#pragma once
// Makes the button on its object close the panel it sits in, with the button sound.
#include <functional>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class CloseButton : public platform::Behaviour {
public:
    // What a close plays after hiding the panel; the audio manager's types set it to its button
    // sound when they are registered. Empty, a close is silent.
    static inline std::function<void()> sound;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(method("OnClickCloseButton", &CloseButton::OnClickCloseButton));
    }

    void Start() override;
    void OnClickCloseButton();
};
