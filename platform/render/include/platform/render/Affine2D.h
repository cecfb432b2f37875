#pragma once
// A 2D affine map, p' = (a*x + c*y + tx, b*x + d*y + ty): how sprites, fills and cameras carry
// points from one space to another in a single composed step.
#include "platform/core/Math.h"

namespace platform {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (A * B).Apply(p) == A.Apply(B.Apply(p)): B first.
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr bool operator==(const Affine2D&) const = default;

    // The map back; the identity when this one collapses the plane.
    Affine2D Inverse() const;

    static constexpr Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in a y-up space.
    static Affine2D Rotation(float degrees);
    // Scale first, then rotation, then translation: a transform's placement.
    static Affine2D TRS(Vec2 position, float degrees, Vec2 scale);
};

}  // namespace platform
