#pragma once
// Whole-number helpers: rounding floats to ints, logarithms, magnitudes, multiples and clamping.
#include <cstdint>

namespace Tovi {

class Int {
public:
    Int() = delete;

    // The base-`base` logarithm of `value`, rounded as `round` does.
    static int log(float value, int base);
    static int log2(float value);
    // The magnitude; the smallest int has none and comes back unchanged.
    static int abs(int value);
    // The nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4). NaN gives 0;
    // values beyond the int range give its nearer end.
    static int round(float value);
    // The largest integer not above `value`; NaN and out-of-range values as in `round`.
    static int floor(float value);
    static int toInt(std::uint8_t value);
    // The multiple of `target` towards zero; a `target` of 0 leaves `value` as it is.
    static int floor(int value, int target);
    static int clamp(int value, int min, int max);
};

}  // namespace Tovi
