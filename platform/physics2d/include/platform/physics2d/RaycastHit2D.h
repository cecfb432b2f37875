#pragma once
// What a 2D ray cast met: the collider (absent when the ray met nothing, and once that collider
// is released at the end of the frame it was destroyed in), the point where the ray entered it,
// and how far along the ray that is, in world units and as a fraction of the cast's length.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics2d/Collider2D.h"

namespace platform {

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace platform
