#pragma once
// The demo's screen panel: the entry of the camera's AspectRaito table nearest to the screen's
// proportions, in its text form, the screen's size in pixels, the camera's orthographic size
// and its depth, all following a resized window.
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

class AspectLabel : public platform::Behaviour {
public:
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Text> filterText;
    platform::Ref<platform::Text> screenText;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("camera", &AspectLabel::camera), field("filterText", &AspectLabel::filterText),
                      field("screenText", &AspectLabel::screenText));
    }

    void Update() override;
};
