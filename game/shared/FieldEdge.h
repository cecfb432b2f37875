#pragma once
// Keeps its object `margin` world units beyond the main camera's top or bottom edge, where the
// notes come onto the field and leave it, however far the camera's fitting zoomed out. It
// moves only along y, after the frame's updates.
//
// Notes keep the speed authored for the design screen: where the edges have moved apart (a
// taller screen), a note's trip takes proportionally longer, so the judges' windows last as
// many seconds on a 4:3 tablet as on a 16:9 phone.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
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

    void Awake() override;
    void LateUpdate() override;

    // Seconds a note takes from `spawn` up to `top`: `authoredTime` stretched by how much
    // farther apart the two are now than where the scene placed them. Objects without a
    // FieldEdge count as where the scene placed them.
    float authoredHeight() const { return authoredY; }
    static float travelTime(const platform::GameObject& spawn, const platform::GameObject& top, float authoredTime);

private:
    float authoredY = 0;
};
