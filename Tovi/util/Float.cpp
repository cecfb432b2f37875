/*
 * Stateless arithmetic helpers, some built on others: Lerp limits its factor with clamp, distance
 * goes through pow and sqrt, and log2 through log. Results that must be whole are rounded by
 * Int::round.
 */
#include "Tovi/util/Float.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Tovi/util/Int.h"

namespace Tovi {

float Float::abs(float value) {
    return value > 0 ? value : -value;
}

// From 2 to 10 at 0.25 this gives 2.5 + 1.5 = 4.
double Float::Lerp(const platform::Behaviour*, float a, float b, float t) {
    t = clamp(t, 0, 1);
    return t * b + (1 - t) * a;
}

float Float::distance(float from, float to) {
    // The exponent must stay an int literal: 2.0f would pick the other pow, which rounds to an
    // int.
    return sqrt(pow(to - from, 2));
}

float Float::pow(float value, int p) {
    return static_cast<float>(std::pow(static_cast<double>(value), p));
}

float Float::sqrt(float value) {
    return std::sqrt(value);
}

float Float::ceil(float value) {
    return std::ceil(value);
}

int Float::pow(float value, float pow) {
    return Int::round(std::pow(value, pow));
}

float Float::log(float value, int base) {
    // Base 1 would divide by a logarithm of 0.
    if (base < 2) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(std::log(static_cast<double>(value)) / std::log(static_cast<double>(base)));
}

float Float::log2(float value) {
    return static_cast<float>(Int::round(log(value, 2)));
}

// A NaN value fails both comparisons and is returned as it is.
float Float::clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// With target 3, 7 gives 7 - 1 = 6 and -7 gives -6, since fmod keeps the sign of value. A target
// of 0 gives NaN.
float Float::floor(float value, float target) {
    return value / target * target - std::fmod(value, target);
}

float Float::toFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Narrowing a double beyond the float range is undefined, so it is limited first; infinities
    // become the largest finite floats.
    if (value > largest) value = largest;
    if (value < -largest) value = -largest;
    return static_cast<float>(value);
}

float Float::roundTo(float value, float round) {
    if (round == 0) return value;
    const float r = std::fmod(value, round);
    if (r == 0) return value;
    // With round 5, 7 gives 7 - 2 + 5 = 10, and -7 gives -7 + 2 + 5 = 0.
    return value / round * round - r + round;
}

int Float::roundTo(int value, int round) {
    if (round == 0) return value;
    // In 64 bits: the smallest int modulo -1 and a step past the largest int would overflow.
    const std::int64_t r = std::int64_t{value} % round;
    if (r == 0) return value;
    const std::int64_t next = value - r + round;
    // The largest int rounded to 10 has remainder 7 and would step to 2,147,483,650, so it stays
    // at the largest int.
    if (next > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (next < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(next);
}

DigitSequence Float::GetDigits(double source) {
    return DigitSequence(source);
}

}  // namespace Tovi
