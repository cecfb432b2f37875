#pragma once
// Base of the 2D colliders: an outline on its object that ray casts meet where the object's
// transform puts it (world position, z rotation, lossy scale) at the moment of the cast. A
// collider is in its engine's world while it is live: enabled, on an active object, not yet
// removed. A destroyed collider, or one on a destroyed object, leaves the world at once.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics2d/ColliderShape.h"
#include "platform/reflect/Fields.h"

namespace platform {

class Collider2D : public Behaviour {
public:
    // Centre of the outline relative to the object, in its local units.
    Vec2 offset() const { return offset_; }
    void offset(Vec2 value) {
        offset_ = value;
        ++shapeChanges_;
    }

    // Counts the changes of any collider's outline made through its setters; a world of bodies
    // looks again at every outline after one.
    static std::uint64_t shapeChanges() { return shapeChanges_; }

    // The outline for the object's world scale, in its body's space.
    virtual ColliderShape Shape(Vec2 worldScale) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("offset", &Collider2D::offset_));
    }

protected:
    Collider2D() = default;
    static void outlineChanged() { ++shapeChanges_; }
    Vec2 scaledOffset(Vec2 worldScale) const { return {offset_.x * worldScale.x, offset_.y * worldScale.y}; }

private:
    friend class Physics2DWorld;

    Vec2 offset_;
    int worldSlot_ = -1;  // place in the world's body list while in the world
    static inline std::uint64_t shapeChanges_ = 0;
};

}  // namespace platform
