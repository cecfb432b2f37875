/*
 * Plays short tap scripts against buttons and checks the clicks, what each button saw and the
 * traced press. Run parses the text, steps the engine once and then delivers the lines due. Taps
 * count from the top left, button boxes from the bottom left.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "InputTestSupport.h"
#include "platform/core/Script.h"

namespace inputtest {
namespace {

// Top sits right above Left on the screen: a tap read with the wrong vertical origin finds it.
class Taps : public InputFixture {
protected:
    Taps() { top = ButtonBox("Top", {100, 420, 200, 200}); }
    void Run(const std::string& text) {
        Script script = Script::Parse(text, "taps.script");
        // One second is past both times the scripts use, 0 and 0.5, so a single RunDue delivers
        // whole taps.
        engine.Step(1.0);
        script.RunDue(engine, input);
    }
    RecordingButton* top;
};

TEST_F(Taps, TapPressesAndReleasesWhatLiesUnderItFromTheTopLeft) {
    Run("0.5 tap 150 500\n");
    EXPECT_EQ(clicks, Names{"Left"});
    EXPECT_EQ(left->seen, (Names{"down 0", "up 0", "click 0"}));
    const auto press = Traced("press");
    ASSERT_EQ(press.size(), 1u);
    EXPECT_EQ(press[0]["x"], 150);
    EXPECT_EQ(press[0]["y"], 500);
    EXPECT_EQ(press[0]["path"], "Canvas/Left");
}

TEST_F(Taps, TapOnNothingClicksNothing) {
    Run("0 tap 1000 100\n");
    EXPECT_EQ(clicks, Names{});
    ASSERT_EQ(Traced("press").size(), 1u);
    EXPECT_TRUE(Traced("press")[0]["path"].is_null());
}

TEST_F(Taps, TapTakesAFingerNoOtherFingerHolds) {
    Send(Finger(SDL_FINGERDOWN, 40, onLeft));
    Run("0 tap 150 150\n0 tap 650 500\n");
    EXPECT_TRUE(left->pressed());
    // Finger 40 still holds pointer 0, so both taps get 1: the first has lifted before the second
    // presses.
    EXPECT_EQ(top->seen, (Names{"down 1", "up 1", "click 1"}));
    EXPECT_EQ(right->seen, (Names{"down 1", "up 1", "click 1"}));
    EXPECT_EQ(clicks, (Names{"Top", "Right"}));
}

TEST_F(Taps, TapsCatchWidgetsAtTheScreensEdges) {
    ButtonBox("Corner", {1180, 620, 100, 100});
    // The box ends exactly at x 1280 and at the top edge, so a point on the border itself has to
    // hit.
    Run("0 tap 1280 0\n");
    EXPECT_EQ(clicks, Names{"Corner"});
}

}  // namespace
}  // namespace inputtest
