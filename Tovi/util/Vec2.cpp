/*
 * Computes changed copies of 2-component vectors. The operations with component flags share apply,
 * which takes the change as a function pointer; set and lerp work on their own.
 */
#include "Tovi/util/Vec2.h"

#include <cmath>

#include "Tovi/util/Float.h"

namespace Tovi {
namespace {

float keepOrSet(float current, float given) {
    return std::isnan(given) ? current : given;
}

// The vector is passed by value, so the caller's stays as it was, and an unpicked component comes
// back untouched.
platform::Vec2 apply(platform::Vec2 value, bool x, bool y, float (*change)(float)) {
    if (x) value.x = change(value.x);
    if (y) value.y = change(value.y);
    return value;
}

// Plain float functions like this one give apply a single signature, which the overloaded std
// functions lack.
float magnitude(float c) {
    return std::fabs(c);
}
float negativeMagnitude(float c) {
    // Not a negation: 3 and -3 both give -3.
    return -std::fabs(c);
}
// Ties to even in the default rounding mode, which the game never changes.
float nearest(float c) {
    return std::nearbyint(c);
}
float down(float c) {
    return std::floor(c);
}

}  // namespace

platform::Vec2 Vec2::set(platform::Vec2 vector, float x, float y) {
    return {keepOrSet(vector.x, x), keepOrSet(vector.y, y)};
}

platform::Vec2 Vec2::abs(platform::Vec2 value, bool x, bool y) {
    return apply(value, x, y, magnitude);
}

platform::Vec2 Vec2::neg(platform::Vec2 value, bool x, bool y) {
    return apply(value, x, y, negativeMagnitude);
}

platform::Vec2 Vec2::lerp(platform::Vec2 value, platform::Vec2 target, float t) {
    // From 2 to 10, t = 0.25 gives 4, and t = 3 counts as 1 and gives 10.
    return value + (target - value) * Float::clamp(t, 0, 1);
}

platform::Vec2 Vec2::round(platform::Vec2 value, bool x, bool y) {
    return apply(value, x, y, nearest);
}

platform::Vec2 Vec2::floor(platform::Vec2 value, bool x, bool y) {
    return apply(value, x, y, down);
}

}  // namespace Tovi
