/*
 * Builds the scaled circle outline; scale factors -3 and 2 give three times the radius.
 */
#include "CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace platform {

ColliderShape CircleCollider2D::Shape(Vec2 worldScale) const {
    const float scale = std::max(std::abs(worldScale.x), std::abs(worldScale.y));
    return ColliderShape::Circle(scaledOffset(worldScale), radius_ * scale);
}

}  // namespace platform
