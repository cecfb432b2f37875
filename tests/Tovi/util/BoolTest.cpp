/*
 * Checks three yes-or-no helpers: colour likeness, a point within a circle, and emptiness of a
 * reference. The first two run tables of cases, while nullPtr is called with pointers, smart
 * pointers, functions, engine references and pointers to vectors. Its callback forms differ by
 * argument type: a plain value's callback takes nothing, and a vector's callback receives the
 * answer.
 */
#include "Tovi/util/Bool.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace {

using Tovi::Bool;

// The cases fit scaling each channel by the accuracy, dropping the fraction and comparing whole
// numbers. At 100, 0.501 and 0.505 both become 50 and are alike; at 1000 they become 501 and 505
// and are not. Alpha counts as well, since 1 and 0.5 at 10 give 10 and 5.
TEST(BoolColorCompare, ChannelsAlikeAtTheGivenAccuracy) {
    struct Case {
        platform::Color a, b;
        float acurate;
        bool expected;
    };
    const Case cases[] = {
        {{0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 1}, 255, true},
        {{0.501f, 0, 0, 1}, {0.505f, 0, 0, 1}, 100, true},
        {{0.501f, 0, 0, 1}, {0.505f, 0, 0, 1}, 1000, false},
        {{1, 1, 1, 1}, {1, 1, 1, 0.5f}, 10, false},
        {{0, 0.3f, 0, 1}, {0, 0.35f, 0, 1}, 10, true},
        {{0, 0, 0.3f, 1}, {0, 0, 0.41f, 1}, 10, false},
        // Truncation goes towards zero: -0.4 and 0.4 both become 0.
        {{-0.004f, 0, 0, 1}, {0.004f, 0, 0, 1}, 100, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bool::ColorCompare(c.a, c.b, c.acurate), c.expected)
            << c.a.r << " " << c.b.r << " " << c.acurate;
        // Likeness must not depend on which colour comes first.
        EXPECT_EQ(Bool::ColorCompare(c.b, c.a, c.acurate), c.expected) << "swapped";
    }
}

TEST(BoolInsideCircle, StrictlyInsideCountingXAndYOnly) {
    struct Case {
        float radius;
        platform::Vec3 from, to;
        bool expected;
    };
    // The outcomes match comparing squared distance with squared radius. For (0.6, 0.6) that is
    // 0.72 against 1, inside; for (0.8, 0.8) it is 1.28, outside. A radius of -2 squares to 4 and
    // so acts like 2, while a radius of 0 holds nothing, not even its own centre.
    const Case cases[] = {
        {1, {0, 0, 0}, {1, 0, 0}, false},      {1, {0, 0, 0}, {0, 0, 9}, true},
        {1, {0, 0, 0}, {0.6f, 0.6f, 0}, true}, {1, {0, 0, 0}, {0.8f, 0.8f, 0}, false},
        {2, {1, 1, 5}, {2.9f, 1, -5}, true},   {2, {1, 1, 0}, {1, -1, 0}, false},
        {0, {3, 3, 0}, {3, 3, 0}, false},      {-2, {0, 0, 0}, {1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bool::insideCircle(c.radius, c.from, c.to), c.expected)
            << c.radius << " to " << c.to.x << "," << c.to.y;
    }
}

struct Thing : platform::Object {};

TEST(BoolNullPtr, EmptyReferencesOfEveryKind) {
    int target = 0;
    int* none = nullptr;
    EXPECT_TRUE(Bool::nullPtr(none));
    EXPECT_FALSE(Bool::nullPtr(&target));
    EXPECT_TRUE(Bool::nullPtr(std::shared_ptr<int>()));
    EXPECT_FALSE(Bool::nullPtr(std::make_shared<int>(1)));
    EXPECT_TRUE(Bool::nullPtr(std::function<void()>()));
    EXPECT_FALSE(Bool::nullPtr(std::function<void()>([] {})));
}

TEST(BoolNullPtr, EngineReferenceToADestroyedObjectIsEmpty) {
    auto thing = std::make_shared<Thing>();
    // The reference is built from the raw pointer and does not keep the object alive; the
    // shared_ptr remains the owner, so its reset empties the reference.
    const platform::Ref<Thing> ref(thing.get());
    EXPECT_FALSE(Bool::nullPtr(ref));
    thing.reset();
    EXPECT_TRUE(Bool::nullPtr(ref));
    EXPECT_TRUE(Bool::nullPtr(platform::Ref<Thing>()));
}

TEST(BoolNullPtr, ValueCallbackRunsWhateverTheAnswer) {
    int target = 0;
    int calls = 0;
    const std::function<void()> count = [&] { ++calls; };
    EXPECT_FALSE(Bool::nullPtr(&target, count));
    EXPECT_EQ(calls, 1);
    // The cast gives the null a pointer type, since a bare nullptr does not say what it would
    // point to.
    EXPECT_TRUE(Bool::nullPtr(static_cast<int*>(nullptr), count));
    EXPECT_EQ(calls, 2);
    // Calling an empty std::function throws bad_function_call. The target here is not null, so the
    // throw also shows that the callback is invoked without first being tested.
    EXPECT_THROW(Bool::nullPtr(&target, std::function<void()>()), std::bad_function_call);
}

TEST(BoolNullPtr, ArrayMissingOrWithoutElements) {
    const std::vector<int> empty, filled{1, 2};
    std::vector<int> writable{3};
    // For a pointer to a vector, a null pointer and a vector without elements give the same
    // answer, so true does not mean that the pointer may not be followed.
    EXPECT_TRUE(Bool::nullPtr(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(Bool::nullPtr(&empty));
    EXPECT_FALSE(Bool::nullPtr(&filled));
    EXPECT_FALSE(Bool::nullPtr(&writable));
}

TEST(BoolNullPtr, ArrayCallbackGetsTheAnswer) {
    const std::vector<int> empty, filled{1};
    std::vector<bool> answers;
    const std::function<void(bool)> record = [&](bool answer) { answers.push_back(answer); };
    EXPECT_TRUE(Bool::nullPtr(&empty, record));
    EXPECT_FALSE(Bool::nullPtr(&filled, record));
    EXPECT_TRUE(Bool::nullPtr(static_cast<std::vector<int>*>(nullptr), record));
    // The recorded answers match the returned ones in call order, including the null vector, whose
    // callback still runs.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    EXPECT_THROW(Bool::nullPtr(&filled, std::function<void(bool)>()), std::bad_function_call);
}

}  // namespace
