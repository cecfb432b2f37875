/*
 * Builds the scaled box outline; halves are absolute, so a mirrored object keeps positive extents.
 */
#include "BoxCollider2D.h"

#include <cmath>

namespace platform {

ColliderShape BoxCollider2D::Shape(Vec2 worldScale) const {
    const Vec2 half{std::abs(size_.x * worldScale.x) / 2, std::abs(size_.y * worldScale.y) / 2};
    return ColliderShape::Box(scaledOffset(worldScale), half);
}

}  // namespace platform
