/*
 * Feeds finger and mouse events through the input fixture to two buttons, then checks the order of
 * clicks and the events each button saw. Fingers become pointers numbered from 0 and the mouse's
 * left button is pointer -1, which is why the recorded strings end in a number. One test goes
 * through SDL's own queue and an engine step instead of Send, and the last one drives the id
 * allocator directly, without an engine.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "platform/input/FingerPointers.h"
#include "platform/input/Input.h"

namespace inputtest {
namespace {

TEST_F(InputFixture, TwoFingersHoldTwoButtonsAndLiftInTheOtherOrder) {
    Send(Finger(SDL_FINGERDOWN, 11, onLeft));
    Send(Finger(SDL_FINGERDOWN, 22, onRight));
    EXPECT_TRUE(left->pressed());
    EXPECT_TRUE(right->pressed());

    Send(Finger(SDL_FINGERUP, 22, onRight));
    EXPECT_TRUE(left->pressed());
    EXPECT_FALSE(right->pressed());
    Send(Finger(SDL_FINGERUP, 11, onLeft));

    // Clicks come at lift, not at press, so the right button is first although it was pressed
    // second. Each button keeps the pointer number it was pressed with.
    EXPECT_EQ(clicks, (Names{"Right", "Left"}));
    EXPECT_EQ(left->seen, (Names{"down 0", "up 0", "click 0"}));
    EXPECT_EQ(right->seen, (Names{"down 1", "up 1", "click 1"}));
}

TEST_F(InputFixture, FingerSlidOffItsButtonDoesNotClick) {
    Send(Finger(SDL_FINGERDOWN, 7, onLeft));
    Send(Finger(SDL_FINGERMOTION, 7, onRight));
    Send(Finger(SDL_FINGERUP, 7, onRight));
    EXPECT_EQ(clicks, Names{});
    // The up goes to the button that took the down, even though the finger lifts over the other
    // one. The button under the lift sees nothing at all.
    EXPECT_EQ(left->seen, (Names{"down 0", "up 0"}));
    EXPECT_EQ(right->seen, Names{});
}

TEST_F(InputFixture, SameFingerIdOnTwoDevicesIsTwoPointers) {
    // Both fingers have id 5, so the device in the last argument is what tells them apart. Keyed
    // by finger id alone, the second down would look like a repeat of the first.
    Send(Finger(SDL_FINGERDOWN, 5, onLeft, 1));
    Send(Finger(SDL_FINGERDOWN, 5, onRight, 2));
    Send(Finger(SDL_FINGERUP, 5, onLeft, 1));
    Send(Finger(SDL_FINGERUP, 5, onRight, 2));
    EXPECT_EQ(clicks, (Names{"Left", "Right"}));
}

TEST_F(InputFixture, TouchClicksOnceThoughSdlAlsoSendsItAsTheMouse) {
    Send(Finger(SDL_FINGERDOWN, 3, onLeft));
    // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID. If these were taken
    // too, clicks would hold "Left" twice.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, onLeft, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERUP, 3, onLeft));
    Send(Mouse(SDL_MOUSEBUTTONUP, onLeft, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(clicks, Names{"Left"});
}

TEST_F(InputFixture, MouseLeftButtonIsPointerMinusOneAndOtherButtonsDoNothing) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, onRight, SDL_BUTTON_RIGHT));
    Send(Mouse(SDL_MOUSEBUTTONUP, onRight, SDL_BUTTON_RIGHT));
    EXPECT_EQ(right->seen, Names{});
    Send(Mouse(SDL_MOUSEBUTTONDOWN, onRight));
    Send(Mouse(SDL_MOUSEBUTTONUP, onRight));
    EXPECT_EQ(right->seen, (Names{"down -1", "up -1", "click -1"}));
}

TEST_F(InputFixture, MousePositionIsTheLatestPointerFromTheBottomLeft) {
    Send(Finger(SDL_FINGERDOWN, 1, {640, 180}));
    // SDL counts y down from the top, mousePosition counts up from the bottom: 180 becomes 720 -
    // 180 = 540, and further down 20 becomes 700.
    EXPECT_EQ(Input::mousePosition(), (Vec2{640, 540}));
    SDL_Event motion{};
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    Send(motion);
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 700}));
}

// The real path: events waiting in SDL's queue are taken at the start of the frame.
TEST_F(InputFixture, FrameTakesTheEventsSdlHasQueued) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event down = Finger(SDL_FINGERDOWN, 9, onLeft), up = Finger(SDL_FINGERUP, 9, onLeft), quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
    // Down and up are both waiting when this step starts, and one step has to be enough for the
    // whole click.
    engine.Step(1.0 / 60);
    EXPECT_EQ(clicks, Names{"Left"});
    EXPECT_FALSE(engine.quitRequested());
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(engine.quitRequested());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(FingerPointers, FingerTakesTheSmallestFreeIdAndKeepsItUntilItLifts) {
    FingerPointers fingers;
    EXPECT_EQ(fingers.Down(1, 100), 0);
    EXPECT_EQ(fingers.Down(1, 200), 1);
    // A repeated down of a finger already held gives back its id, not the next free one, 2.
    EXPECT_EQ(fingers.Down(1, 100), 0);
    EXPECT_EQ(fingers.Up(1, 100), 0);
    // Finger 100 has freed id 0 while 200 still holds 1, so 300 gets 0 and the next finger gets 2.
    EXPECT_EQ(fingers.Down(1, 300), 0);
    EXPECT_EQ(fingers.Down(1, 400), 2);
    // Finger 100 is no longer down. Its old id now belongs to 300 and must not be released by
    // this.
    EXPECT_EQ(fingers.Up(1, 100), std::nullopt);
    EXPECT_EQ(fingers.Up(1, 200), 1);
}

}  // namespace
}  // namespace inputtest
