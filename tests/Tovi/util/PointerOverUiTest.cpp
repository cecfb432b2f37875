#include <gtest/gtest.h>

#include "Tovi/util/Bool.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/input/InputTestSupport.h"

namespace {

using Tovi::Bool;

// The fixture's Left button covers screen pixels 100..300 both ways from the bottom left, Right
// x 600..800 at the same height.
class PointerOverUi : public inputtest::InputFixture {
protected:
    // Moves the pointer without pressing, to a point from the bottom left.
    void PointAt(platform::Vec2 at) { Send(Finger(SDL_FINGERMOTION, 0, {at.x, 720 - at.y})); }
};

TEST_F(PointerOverUi, PointerAcrossAndGivenPositionUp) {
    struct Case {
        platform::Vec2 pointer, position;
        bool expected;
    };
    const Case cases[] = {
        {{150, 200}, {150, 200}, true},
        {{650, 150}, {650, 150}, true},
        // The position's x plays no part, nor does the pointer's y.
        {{150, 600}, {1000, 200}, true},
        {{1000, 200}, {150, 200}, false},
        {{150, 200}, {150, 600}, false},
        {{400, 200}, {400, 200}, false},
    };
    for (const Case& c : cases) {
        PointAt(c.pointer);
        EXPECT_EQ(Bool::IsPointerOverUIObject(&events(), c.position), c.expected)
            << "pointer " << c.pointer.x << "," << c.pointer.y << " position " << c.position.x << ","
            << c.position.y;
        EXPECT_EQ(Bool::IsPointerOverUIObject(nullptr, c.position), c.expected) << "without a given system";
    }
}

TEST(PointerOverUiWithoutEventSystem, FailsAsAMissingReference) {
    EXPECT_THROW(Bool::IsPointerOverUIObject(nullptr, {0, 0}), platform::MissingReference);
    const platform::Engine engine;
    EXPECT_THROW(Bool::IsPointerOverUIObject(nullptr, {0, 0}), platform::MissingReference);
}

}  // namespace
