/*
 * Checks the componentwise vector helpers by exact equality, with inputs whose results floats hold
 * exactly. A NaN argument to set means "leave this component", while the other operations take one
 * flag per component. A table of operations runs against all eight flag combinations, and the
 * remaining cases pin down rounding of halves, clamping of the lerp factor, the sign test at zero
 * and per-component ranges.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "Tovi/util/Vec2.h"
#include "Tovi/util/Vec3.h"

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

TEST(VecSet, NaNKeepsAComponent) {
    const platform::Vec3 v{1, 2, 3};
    EXPECT_EQ(Tovi::Vec3::set(v, nan, nan, 5), (platform::Vec3{1, 2, 5}));
    EXPECT_EQ(Tovi::Vec3::set(v, 7, nan, nan), (platform::Vec3{7, 2, 3}));
    // Zero and negative numbers are ordinary values to write; NaN is the marker for keeping a
    // component.
    EXPECT_EQ(Tovi::Vec3::set(v, 0, -1, -2), (platform::Vec3{0, -1, -2}));
    EXPECT_EQ(Tovi::Vec3::set(v, nan, nan, nan), v);
    const platform::Vec2 w{1, 2};
    EXPECT_EQ(Tovi::Vec2::set(w, nan, 9), (platform::Vec2{1, 9}));
    EXPECT_EQ(Tovi::Vec2::set(w, 8, nan), (platform::Vec2{8, 2}));
}

// Each picking operation against every choice of components: picked ones change, the rest stay.
struct Picking {
    const char* name;
    platform::Vec3 allPicked;  // the result on `value` with every component picked
    std::function<platform::Vec2(platform::Vec2, bool, bool)> vec2;
    std::function<platform::Vec3(platform::Vec3, bool, bool, bool)> vec3;  // empty: no 3-vector form
};

TEST(VecPicking, ChangesOnlyThePickedComponents) {
    // Mixed signs show that neg forces a component below zero instead of flipping it: -1.5 stays
    // -1.5 while 2.5 becomes -2.5.
    const platform::Vec3 value{-1.5f, 2.5f, -3.5f};
    const Picking operations[] = {
        {"abs", {1.5f, 2.5f, 3.5f}, Tovi::Vec2::abs, Tovi::Vec3::abs},
        {"neg", {-1.5f, -2.5f, -3.5f}, Tovi::Vec2::neg, nullptr},
        {"round", {-2, 2, -4}, Tovi::Vec2::round, Tovi::Vec3::round},
        {"floor", {-2, 2, -4}, Tovi::Vec2::floor, Tovi::Vec3::floor},
    };
    for (const Picking& op : operations) {
        for (int mask = 0; mask < 8; ++mask) {
            // Bits 0, 1 and 2 of the mask pick x, y and z, so mask 5 picks x and z and leaves y at
            // 2.5.
            const bool x = mask & 1, y = mask & 2, z = mask & 4;
            const platform::Vec3 expected{x ? op.allPicked.x : value.x, y ? op.allPicked.y : value.y,
                                          z ? op.allPicked.z : value.z};
            // The 2-vector forms take no z flag, so masks 4 to 7 would only repeat 0 to 3.
            if (!z) {
                EXPECT_EQ(op.vec2(value.xy(), x, y), expected.xy()) << op.name << " mask " << mask;
            }
            // Calling an empty std::function throws, so the row without a 3-vector form is skipped
            // here.
            if (op.vec3) {
                EXPECT_EQ(op.vec3(value, x, y, z), expected) << op.name << " mask " << mask;
            }
        }
    }
}

TEST(VecRound, HalvesGoToTheEvenNeighbour) {
    // 0.5 lies between 0 and 1 and goes to 0, 1.5 goes up to 2, and -2.5 goes to -2; rounding
    // halves away from zero would give 1, 2 and -3.
    EXPECT_EQ(Tovi::Vec3::round({0.5f, 1.5f, -2.5f}, true, true, true), (platform::Vec3{0, 2, -2}));
    EXPECT_EQ(Tovi::Vec2::round({3.5f, 2.4f}, true, true), (platform::Vec2{4, 2}));
}

TEST(VecLerp, ClampsT) {
    const platform::Vec3 a{0, 10, -4}, b{2, 20, 4};
    EXPECT_EQ(Tovi::Vec3::lerp(a, b, 0.5f), (platform::Vec3{1, 15, 0}));
    EXPECT_EQ(Tovi::Vec3::lerp(a, b, -1), a);
    EXPECT_EQ(Tovi::Vec3::lerp(a, b, 2), b);
    // A quarter of the way is 0 + 0.25 * 2 = 0.5 and 10 + 0.25 * 10 = 12.5.
    EXPECT_EQ(Tovi::Vec2::lerp(a.xy(), b.xy(), 0.25f), (platform::Vec2{0.5f, 12.5f}));
    EXPECT_EQ(Tovi::Vec2::lerp(a.xy(), b.xy(), 3), b.xy());
}

TEST(Vec3IsNegative, AnyComponentBelowZero) {
    EXPECT_FALSE(Tovi::Vec3::isNegative({0, 0, 0}));
    // Negative zero compares equal to zero, so a test of the sign bit alone would fail here.
    EXPECT_FALSE(Tovi::Vec3::isNegative({-0.0f, 1, 2}));
    EXPECT_TRUE(Tovi::Vec3::isNegative({0, 0, -1}));
    EXPECT_TRUE(Tovi::Vec3::isNegative({1, -0.1f, 1}));
    EXPECT_TRUE(Tovi::Vec3::isNegative({-1, 1, 1}));
}

TEST(Vec3Clamp, EachComponentToItsOwnRange) {
    const platform::Vec3 min{0, -1, 10}, max{1, 1, 20};
    // Between them the two calls push x and y past one end or the other and z past its upper end,
    // and also leave y and z untouched once inside their ranges.
    EXPECT_EQ(Tovi::Vec3::clamp({-5, 0.5f, 30}, min, max), (platform::Vec3{0, 0.5f, 20}));
    EXPECT_EQ(Tovi::Vec3::clamp({5, -5, 15}, min, max), (platform::Vec3{1, -1, 15}));
}

}  // namespace
