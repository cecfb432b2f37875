#pragma once
// A collider's outline in its body's space (the object's world position and rotation, with the
// world scale already applied): a box or a circle.
#include "platform/core/Math.h"

namespace platform {

struct ColliderShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfExtents;  // boxes
    float radius = 0;  // circles

    static ColliderShape Box(Vec2 center, Vec2 halfExtents) { return {Kind::Box, center, halfExtents, 0}; }
    static ColliderShape Circle(Vec2 center, float radius) { return {Kind::Circle, center, {}, radius}; }

    // A box without area or a circle without radius: nothing a ray can meet.
    bool empty() const {
        return kind == Kind::Box ? !(halfExtents.x > 0 && halfExtents.y > 0) : !(radius > 0);
    }
    constexpr bool operator==(const ColliderShape&) const = default;
};

}  // namespace platform
