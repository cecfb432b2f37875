/*
 * Pins down the Int helpers where int arithmetic has its edges: ties, values beyond the range,
 * division by 0 or -1, and the smallest int, which has no positive counterpart. Float inputs
 * saturate at the int limits and NaN becomes 0. The tables cover both the floor that goes down and
 * the one that cuts to a multiple towards zero.
 */
#include "Tovi/util/Int.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Tovi::Int;

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

struct FloatCase {
    float value;
    int expected;
};

TEST(IntRound, HalvesGoToTheEvenNeighbour) {
    const FloatCase cases[] = {{2.5f, 2},  {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                               {-0.5f, 0}, {2.4f, 2}, {2.6f, 3},   {-2.6f, -3}, {7, 7}};
    for (const FloatCase& c : cases) EXPECT_EQ(Int::round(c.value), c.expected) << c.value;
}

TEST(IntRound, OutOfRangeAndNaNSaturate) {
    // 2147483520 is the largest float below 2 to the 31st and converts exactly. The next float,
    // 2147483648, is one more than int can hold, while its negative is exactly the smallest int.
    const FloatCase cases[] = {{1e10f, intMax},
                               {-1e10f, intMin},
                               {inf, intMax},
                               {-inf, intMin},
                               {nan, 0},
                               {2147483520.0f, 2147483520},
                               {2147483648.0f, intMax},
                               {-2147483648.0f, intMin}};
    for (const FloatCase& c : cases) EXPECT_EQ(Int::round(c.value), c.expected) << c.value;
}

TEST(IntFloor, LargestIntegerNotAbove) {
    // Goes down and not towards zero: -2.1 gives -3, unlike the overload with a target.
    const FloatCase cases[] = {{2.7f, 2}, {-2.1f, -3},    {-3, -3},       {0.99f, 0},
                               {nan, 0},  {3e9f, intMax}, {-3e9f, intMin}};
    for (const FloatCase& c : cases) EXPECT_EQ(Int::floor(c.value), c.expected) << c.value;
}

TEST(IntFloor, MultipleOfTargetTowardsZero) {
    struct Case {
        int value, target, expected;
    };
    // Dividing the smallest int by -1 would give 2147483648, which overflows, so that pair must
    // return the value itself. A target of 0 returns the value too.
    const Case cases[] = {{7, 5, 5},          {-7, 5, -5}, {10, 5, 10},          {4, 5, 0},
                          {7, -5, 5},         {7, 0, 7},   {intMin, -1, intMin}, {intMin, 2, intMin},
                          {intMax, 1, intMax}};
    for (const Case& c : cases) {
        EXPECT_EQ(Int::floor(c.value, c.target), c.expected) << c.value << " by " << c.target;
    }
}

TEST(IntAbs, SmallestIntStaysUnchanged) {
    struct Case {
        int value, expected;
    };
    // Callers can get a negative result: the positive form of the smallest int does not fit.
    const Case cases[] = {{5, 5}, {-5, 5}, {0, 0}, {intMax, intMax}, {intMin + 1, intMax}, {intMin, intMin}};
    for (const Case& c : cases) EXPECT_EQ(Int::abs(c.value), c.expected) << c.value;
}

TEST(IntClamp, TestsMinBeforeMax) {
    struct Case {
        int value, min, max, expected;
    };
    // With crossed bounds, 5 is below 10 and returns 10 without being held to the maximum of 0.
    const Case cases[] = {{5, 0, 10, 5},
                          {-1, 0, 10, 0},
                          {11, 0, 10, 10},
                          {5, 10, 0, 10},
                          {15, 10, 0, 0},
                          // The pool's take-back: no lower limit, at most the list's length.
                          {-3, intMin, 4, -3},
                          {9, intMin, 4, 4}};
    for (const Case& c : cases) EXPECT_EQ(Int::clamp(c.value, c.min, c.max), c.expected) << c.value;
}

TEST(IntLog, RoundedLogarithms) {
    EXPECT_EQ(Int::log(8, 2), 3);
    EXPECT_EQ(Int::log(1000, 10), 3);
    // About 1.30, so it rounds down; the logarithm of 12 to base 2 is about 3.58 and rounds up.
    EXPECT_EQ(Int::log(20, 10), 1);
    EXPECT_EQ(Int::log(0.5f, 2), -1);
    EXPECT_EQ(Int::log2(1024), 10);
    EXPECT_EQ(Int::log2(12), 4);
    // No logarithm to base 1: NaN, which rounds to 0.
    EXPECT_EQ(Int::log(8, 1), 0);
    // The logarithm of 0 is minus infinity, which saturates.
    EXPECT_EQ(Int::log2(0), intMin);
}

}  // namespace
