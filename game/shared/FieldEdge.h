#pragma once
// Keeps its object `margin` world units beyond the main camera's top or bottom edge, where the
// notes come onto the field and leave it, however far the camera's fitting zoomed out. It
// moves only along y, after the frame's updates.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class FieldEdge : public platform::Behaviour {
public:
    enum class Side : std::int32_t { Top = 0, Bottom = 1 };

    Side side = Side::Top;
    float margin = 1.5f;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("side", &FieldEdge::side), field("margin", &FieldEdge::margin));
    }

    void LateUpdate() override;
};
