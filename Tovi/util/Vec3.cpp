/*
 * Computes changed copies of 3-component vectors and tests their signs. The flagged operations run
 * through apply with one function per kind of change, while set, lerp and clamp build their result
 * directly.
 */
#include "Tovi/util/Vec3.h"

#include <cmath>

#include "Tovi/util/Float.h"

namespace Tovi {
namespace {

// NaN serves as the "leave it" mark, so set cannot be used to store a NaN in a component.
float keepOrSet(float current, float given) {
    return std::isnan(given) ? current : given;
}

// Each flag acts on its own component, so with all three false the vector comes back unchanged.
platform::Vec3 apply(platform::Vec3 value, bool x, bool y, bool z, float (*change)(float)) {
    if (x) value.x = change(value.x);
    if (y) value.y = change(value.y);
    if (z) value.z = change(value.z);
    return value;
}

float magnitude(float c) {
    return std::fabs(c);
}
// Ties to even in the default rounding mode, which the game never changes.
float nearest(float c) {
    return std::nearbyint(c);
}
float down(float c) {
    // Towards minus infinity, not towards zero: -1.5 becomes -2.
    return std::floor(c);
}

}  // namespace

platform::Vec3 Vec3::set(platform::Vec3 vector, float x, float y, float z) {
    return {keepOrSet(vector.x, x), keepOrSet(vector.y, y), keepOrSet(vector.z, z)};
}

platform::Vec3 Vec3::abs(platform::Vec3 value, bool x, bool y, bool z) {
    return apply(value, x, y, z, magnitude);
}

platform::Vec3 Vec3::lerp(platform::Vec3 value, platform::Vec3 target, float t) {
    // The clamp rules out overshoot: t below 0 gives the start, and t above 1 counts as 1.
    return value + (target - value) * Float::clamp(t, 0, 1);
}

platform::Vec3 Vec3::round(platform::Vec3 value, bool x, bool y, bool z) {
    return apply(value, x, y, z, nearest);
}

platform::Vec3 Vec3::floor(platform::Vec3 value, bool x, bool y, bool z) {
    return apply(value, x, y, z, down);
}

bool Vec3::isNegative(platform::Vec3 vector) {
    // Negative zero and NaN do not count as negative, since neither compares below 0.
    return vector.x < 0 || vector.y < 0 || vector.z < 0;
}

platform::Vec3 Vec3::clamp(platform::Vec3 vector, platform::Vec3 min, platform::Vec3 max) {
    return {Float::clamp(vector.x, min.x, max.x), Float::clamp(vector.y, min.y, max.y),
            Float::clamp(vector.z, min.z, max.z)};
}

}  // namespace Tovi
