#pragma once
// Floating-point helpers: magnitudes, interpolation, powers, roots, logarithms, clamping and
// multiples, all in single precision unless a result says otherwise.
#include "Tovi/util/DigitSequence.h"

namespace platform {
class Behaviour;
}

namespace Tovi {

class Float {
public:
    Float() = delete;

    // `value` when it is above 0, else -`value`.
    static float abs(float value);
    // t × b + (1 − t) × a with `t` clamped to 0..1, widened from single precision. The calling
    // component plays no part.
    static double Lerp(const platform::Behaviour* behaviour, float a, float b, float t);
    // The absolute difference, as the square root of the square.
    static float distance(float from, float to);
    static float pow(float value, int p);
    static float sqrt(float value);
    static float ceil(float value);
    // `value` raised to `pow`, rounded as Int::round does.
    static int pow(float value, float pow);
    // The logarithm of `value` to `base`; bases below 2 have none and give NaN.
    static float log(float value, int base);
    // The base-2 logarithm, rounded as Int::round does.
    static float log2(float value);
    static float clamp(float value, float min, float max);
    // The multiple of `target` towards zero.
    static float floor(float value, float target);
    // `value` limited to the float range, then narrowed.
    static float toFloat(double value);
    // Up to the next multiple of `round` when `value` is not one already; a `round` of 0 leaves
    // `value` as it is. Below zero the result is the multiple towards zero plus `round`.
    static float roundTo(float value, float round);
    // The same in ints; a result beyond the int range gives its nearer end.
    static int roundTo(int value, int round);
    // The decimal digits of `source`, most significant first, produced as they are read.
    static DigitSequence GetDigits(double source);
};

}  // namespace Tovi
