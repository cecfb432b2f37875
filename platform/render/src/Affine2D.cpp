/*
 * Inverts and composes 2D affine maps that take x to a*x + c*y + tx and y to b*x + d*y + ty.
 */
#include "platform/render/Affine2D.h"

#include <cmath>
#include <numbers>

namespace platform {

Affine2D Affine2D::Inverse() const {
    const float det = a * d - b * c;
    // A map that flattens the plane, such as one with a zero scale, has no inverse; the default
    // map is returned instead of dividing by zero.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::Rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cos = std::cos(radians), sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Affine2D Affine2D::TRS(Vec2 position, float degrees, Vec2 scale) {
    return Translation(position) * Rotation(degrees) * Scale(scale);
}

}  // namespace platform
