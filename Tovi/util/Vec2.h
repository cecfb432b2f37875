#pragma once
// Helpers on 2-component vectors. The boolean arguments pick the components to change, x then y.
#include "platform/core/Math.h"

namespace Tovi {

class Vec2 {
public:
    Vec2() = delete;

    // `vector` with its components replaced by the given values; a NaN value keeps that component.
    static platform::Vec2 set(platform::Vec2 vector, float x, float y);
    // The picked components replaced by their magnitude.
    static platform::Vec2 abs(platform::Vec2 value, bool x, bool y);
    // The picked components replaced by minus their magnitude.
    static platform::Vec2 neg(platform::Vec2 value, bool x, bool y);
    // From `value` towards `target` by `t`, clamped to 0..1.
    static platform::Vec2 lerp(platform::Vec2 value, platform::Vec2 target, float t);
    // The picked components rounded to the nearest whole number, halves to the even neighbour.
    static platform::Vec2 round(platform::Vec2 value, bool x, bool y);
    // The picked components rounded down.
    static platform::Vec2 floor(platform::Vec2 value, bool x, bool y);
};

}  // namespace Tovi
