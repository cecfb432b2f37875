#include "Tovi/util/Int.h"

#include <cmath>
#include <limits>

#include "Tovi/util/Float.h"

namespace Tovi {
namespace {

// A whole float as an int, saturating: a plain cast of NaN or of a value out of range is undefined.
int saturate(float whole) {
    constexpr float lowest = static_cast<float>(std::numeric_limits<int>::min());  // -2^31, exact
    if (std::isnan(whole)) return 0;
    if (whole < lowest) return std::numeric_limits<int>::min();
    if (whole >= -lowest) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

}  // namespace

int Int::log(float value, int base) {
    return round(Float::log(value, base));
}

int Int::log2(float value) {
    return log(value, 2);
}

int Int::abs(int value) {
    if (value == std::numeric_limits<int>::min()) return value;
    return value < 0 ? -value : value;
}

// nearbyint rounds in the current mode, which the game leaves at its default: to nearest, ties to even.
int Int::round(float value) {
    return saturate(std::nearbyint(value));
}

int Int::floor(float value) {
    return saturate(std::floor(value));
}

int Int::toInt(std::uint8_t value) {
    return value;
}

int Int::floor(int value, int target) {
    // Every int is a multiple of 1 and -1; dividing the smallest int by -1 would overflow.
    if (target == 0 || target == -1) return value;
    return value / target * target;
}

int Int::clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace Tovi
