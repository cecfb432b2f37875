#pragma once
// Helpers on 3-component vectors. The boolean arguments pick the components to change, x, y then z.
#include "platform/core/Math.h"

namespace Tovi {

class Vec3 {
public:
    Vec3() = delete;

    // `vector` with its components replaced by the given values; a NaN value keeps that component.
    static platform::Vec3 set(platform::Vec3 vector, float x, float y, float z);
    // The picked components replaced by their magnitude.
    static platform::Vec3 abs(platform::Vec3 value, bool x, bool y, bool z);
    // From `value` towards `target` by `t`, clamped to 0..1.
    static platform::Vec3 lerp(platform::Vec3 value, platform::Vec3 target, float t);
    // The picked components rounded to the nearest whole number, halves to the even neighbour.
    static platform::Vec3 round(platform::Vec3 value, bool x, bool y, bool z);
    // The picked components rounded down.
    static platform::Vec3 floor(platform::Vec3 value, bool x, bool y, bool z);
    // True when any component is below 0.
    static bool isNegative(platform::Vec3 vector);
    // Each component limited to its range, as Float::clamp does.
    static platform::Vec3 clamp(platform::Vec3 vector, platform::Vec3 min, platform::Vec3 max);
};

}  // namespace Tovi
