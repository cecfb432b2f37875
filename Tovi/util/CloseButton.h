#pragma once
// Makes the button on its object close the panel it sits in, with the button sound.
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class CloseButton : public platform::Behaviour {
public:
    static auto fieldList() {
        using namespace platform::reflect;
        return fields(method("OnClickCloseButton", &CloseButton::OnClickCloseButton));
    }

    void Start() override;
    void OnClickCloseButton();
};
