/*
 * Pins down the edge cases of the Float helpers: rounding direction, NaN, infinity, crossed bounds
 * and the limits of float and int. Most tests walk a local table and stream the inputs into the
 * failure message, so a failing row names itself. Results that must be exact are compared with
 * EXPECT_EQ, and those that may carry rounding error with EXPECT_FLOAT_EQ. The two roundTo
 * overloads read one table at file scope, and the digit tests drain a DigitSequence into a vector
 * before comparing.
 */
#include "Tovi/util/Float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ranges>
#include <vector>

namespace {

using Tovi::Float;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float largest = std::numeric_limits<float>::max();

TEST(FloatAbs, PositiveForEverySign) {
    EXPECT_EQ(Float::abs(3.5f), 3.5f);
    EXPECT_EQ(Float::abs(-3.5f), 3.5f);
    // Minus zero compares equal to zero, so only signbit can tell whether the sign was removed.
    EXPECT_FALSE(std::signbit(Float::abs(-0.0f)));
}

TEST(FloatLerp, ClampsTAndWorksInSinglePrecision) {
    struct Case {
        float a, b, t;
        double expected;
    };
    // Unclamped, t = -1 between 2 and 4 would give 0 and t = 2 would give 6; the clamp holds them
    // at the ends, 2 and 4.
    const Case cases[] = {{0, 4, 0.25f, 1}, {2, 4, -1, 2}, {2, 4, 2, 4}, {10, 20, 1, 20}, {-2, 2, 0.5f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Float::Lerp(nullptr, c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
    }
    // Widened from a float product, not computed in double.
    EXPECT_EQ(Float::Lerp(nullptr, 0, 1, 0.1f), static_cast<double>(0.1f));
    // 0.1f widened to double is about 0.1000000015, so equality with the double 0.1 would mean the
    // product was no longer taken in float.
    EXPECT_NE(Float::Lerp(nullptr, 0, 1, 0.1f), 0.1);
}

TEST(FloatDistance, IsTheAbsoluteDifference) {
    struct Case {
        float from, to, expected;
    };
    const Case cases[] = {{3, -1, 4}, {-1, 3, 4}, {2.5f, 2.5f, 0}, {-7, -2, 5}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Float::distance(c.from, c.to), c.expected) << c.from << " " << c.to;
    }
    // The nearer of two proportions to a 16:9 screen, as screen fitting compares them.
    EXPECT_LT(Float::distance(16.0f / 9, 16.0f / 9), Float::distance(16.0f / 9, 4.0f / 3));
}

TEST(FloatPow, WholeExponentGivesAFloat) {
    // An int exponent picks the overload that returns a float, which is why 2 to the -1 can be
    // 0.5; a float exponent picks the rounding one tested next.
    EXPECT_EQ(Float::pow(2.0f, 10), 1024.0f);
    EXPECT_EQ(Float::pow(2.0f, -1), 0.5f);
    EXPECT_EQ(Float::pow(-3.0f, 3), -27.0f);
    EXPECT_EQ(Float::pow(7.0f, 0), 1.0f);
}

TEST(FloatPow, FloatExponentRoundsToAnIntWithHalvesToEven) {
    struct Case {
        float value, pow;
        int expected;
    };
    // The ties are 2.5 squared = 6.25 (no tie, 6), the root of 6.25 = 2.5, which goes to 2, and
    // the root of 12.25 = 3.5, which goes to 4.
    const Case cases[] = {{2, 0.5f, 1},     {2.5f, 2, 6},      {1.5f, 2, 2},
                          {6.25f, 0.5f, 2}, {12.25f, 0.5f, 4}, {-2, 3, -8}};
    for (const Case& c : cases) EXPECT_EQ(Float::pow(c.value, c.pow), c.expected) << c.value << "^" << c.pow;
}

TEST(FloatRoots, SqrtAndCeil) {
    EXPECT_EQ(Float::sqrt(16), 4.0f);
    EXPECT_TRUE(std::isnan(Float::sqrt(-1)));
    EXPECT_EQ(Float::ceil(1.2f), 2.0f);
    EXPECT_EQ(Float::ceil(-1.2f), -1.0f);
    EXPECT_EQ(Float::ceil(3), 3.0f);
}

TEST(FloatLog, ToAnIntBase) {
    EXPECT_FLOAT_EQ(Float::log(8, 2), 3);
    EXPECT_FLOAT_EQ(Float::log(1000, 10), 3);
    EXPECT_FLOAT_EQ(Float::log(1, 5), 0);
    EXPECT_FLOAT_EQ(Float::log(0.25f, 2), -2);
    // A bare quotient of logarithms would give infinity for base 1 and minus zero for base 0, so
    // NaN for these bases has to be kept on purpose.
    for (int base : {1, 0, -2}) EXPECT_TRUE(std::isnan(Float::log(8, base))) << base;
}

TEST(FloatLog, Log2IsRoundedToAWholeNumber) {
    struct Case {
        float value, expected;
    };
    // The logarithm of 10 is about 3.32 and goes to 3; that of 12 is about 3.58 and goes to 4.
    const Case cases[] = {{8, 3}, {10, 3}, {12, 4}, {0.25f, -2}, {1, 0}};
    for (const Case& c : cases) EXPECT_EQ(Float::log2(c.value), c.expected) << c.value;
}

TEST(FloatClamp, TestsMinBeforeMax) {
    struct Case {
        float value, min, max, expected;
    };
    const Case cases[] = {{5, 0, 10, 5},
                          {-1, 0, 10, 0},
                          {11, 0, 10, 10},
                          {0, 0, 10, 0},
                          {10, 0, 10, 10},
                          // With the bounds crossed the lower one is tested first.
                          {5, 10, 0, 10},
                          {15, 10, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(Float::clamp(c.value, c.min, c.max), c.expected) << c.value;
    // Comparisons with NaN are false, so neither bound applies and the NaN comes through.
    EXPECT_TRUE(std::isnan(Float::clamp(nan, 0, 1)));
}

TEST(FloatFloor, MultipleTowardsZero) {
    struct Case {
        float value, target, expected;
    };
    // Towards zero means -7.5 by 2 gives -6, not -8. The sign of the target plays no part: 7.5 by
    // -2 is still 6.
    const Case cases[] = {{7.5f, 2, 6}, {-7.5f, 2, -6}, {6, 2, 6}, {7.5f, -2, 6}, {0.75f, 0.5f, 0.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Float::floor(c.value, c.target), c.expected) << c.value;
}

TEST(FloatToFloat, LimitsToTheFloatRange) {
    EXPECT_EQ(Float::toFloat(1e300), largest);
    EXPECT_EQ(Float::toFloat(-1e300), -largest);
    // Infinity also becomes the largest finite float, though a float could hold it; NaN is the one
    // special value let through below.
    EXPECT_EQ(Float::toFloat(std::numeric_limits<double>::infinity()), largest);
    EXPECT_EQ(Float::toFloat(0.1), 0.1f);
    EXPECT_EQ(Float::toFloat(3.4028234663852886e38), largest);
    EXPECT_TRUE(std::isnan(Float::toFloat(std::nan(""))));
}

// Both overloads follow one rule, so they share one table.
struct RoundToCase {
    int value, round, expected;
};
// A value already on a multiple stays; otherwise the step is added to the multiple towards zero.
// So 7 by 5 is 5 + 5 = 10, -7 by 5 is -5 + 5 = 0, and 7 by -5 is 5 - 5 = 0. A step of 0 returns
// the value.
const RoundToCase roundToCases[] = {
    {7, 5, 10},
    {10, 5, 10},
    {7, 0, 7},
    {11, 5, 15},
    {0, 5, 0},
    {1, 1, 1},
    // Below zero, in value or step, still the multiple towards zero plus the step.
    {-7, 5, 0},
    {-5, 5, -5},
    {-3, 5, 5},
    {7, -5, 0},
};

TEST(FloatRoundTo, FloatsGoUpToTheNextMultiple) {
    for (const RoundToCase& c : roundToCases) {
        EXPECT_EQ(Float::roundTo(static_cast<float>(c.value), static_cast<float>(c.round)),
                  static_cast<float>(c.expected))
            << c.value << " to " << c.round;
    }
    EXPECT_FLOAT_EQ(Float::roundTo(0.3f, 0.25f), 0.5f);
}

TEST(FloatRoundTo, IntsFollowTheSameRule) {
    for (const RoundToCase& c : roundToCases) {
        EXPECT_EQ(Float::roundTo(c.value, c.round), c.expected) << c.value << " to " << c.round;
    }
}

TEST(FloatRoundTo, IntsStayInRange) {
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    // The next multiple would be 2147483645 + 5, beyond int, so the result stops at the limit.
    EXPECT_EQ(Float::roundTo(intMax, 5), intMax);
    // Dividing the smallest int by -1 overflows, so this pair needs care even though the value is
    // already a multiple.
    EXPECT_EQ(Float::roundTo(intMin, -1), intMin);
    // The multiple towards zero is -2147483646, and adding -3 would pass the lower limit.
    EXPECT_EQ(Float::roundTo(intMin + 1, -3), intMin);
}

std::vector<double> read(const Tovi::DigitSequence& digits) {
    std::vector<double> out;
    for (double d : digits) out.push_back(d);
    return out;
}

TEST(FloatGetDigits, DecimalDigitsMostSignificantFirst) {
    static_assert(std::ranges::input_range<Tovi::DigitSequence>);
    struct Case {
        double source;
        std::vector<double> expected;
    };
    // 999999999999999 and 1e15 lie on either side of a new digit; a count taken from log10 in
    // double would round the first up to 16 digits. Sign and fraction are dropped, while NaN and
    // infinity give no digits.
    const Case cases[] = {
        {205, {2, 0, 5}},
        {0, {0}},
        {1000, {1, 0, 0, 0}},
        {999999999999999, std::vector<double>(15, 9)},
        {1e15, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {-205, {2, 0, 5}},
        {-20.5, {2, 0}},
        {0.75, {0}},
        {std::nan(""), {}},
        {std::numeric_limits<double>::infinity(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(read(Float::GetDigits(c.source)), c.expected) << c.source;
}

TEST(FloatGetDigits, EveryReadingStartsAgain) {
    const Tovi::DigitSequence digits = Float::GetDigits(4096);
    const std::vector<double> expected{4, 0, 9, 6};
    EXPECT_EQ(read(digits), expected);
    EXPECT_EQ(read(digits), expected);
    // Each begin() is an independent reading: moving this iterator on leaves a fresh one at the
    // first digit.
    auto it = digits.begin();
    ++it;
    EXPECT_EQ(*it, 0);
    EXPECT_EQ(*digits.begin(), 4);
}

}  // namespace
