// The simulated vibrator rumbles the engine's pads: every pad, or the one player's pad that a
// two-player round names.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../input/InputTestSupport.h"
#include "VirtualPad.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/Log.h"

namespace {

using namespace platform;
using platform::test::VirtualPad;

// Gets the vibrator the way a game does, through the activity, so the tests cover the whole path
// from the Java call to the pads.
class Rumble : public inputtest::InputFixture {
protected:
    void SetUp() override {
        Log::quiet(true);
        // A fatal failure here keeps the test body from running, so no test goes on without
        // gamepad support.
        ASSERT_TRUE(input->StartGamepads()) << SDL_GetError();
        auto activity = android::JavaClass(android::playerClass).GetStatic("currentActivity").object();
        vibrator = activity->Call("getSystemService", {android::JavaValue("vibrator")}).object();
    }
    void TearDown() override { Log::quiet(false); }
    void vibrate(std::int64_t milliseconds) { vibrator->Call("vibrate", {android::JavaValue(milliseconds)}); }

    std::shared_ptr<android::JavaObject> vibrator;
};

TEST_F(Rumble, VibrationShakesEveryPadOrThePadOfThePlayerNamed) {
    VirtualPad first, second;
    // Gives the engine a frame to take notice of the two new pads before anything vibrates.
    engine.Step(1.0 / 60);
    {
        // Names player two for as long as it lives. The block ends it before the second vibration,
        // which therefore goes to both pads.
        const Gamepads::ForPlayer playerTwo(2);
        vibrate(60);
    }
    EXPECT_TRUE(first.rumbles.empty());
    EXPECT_EQ(second.rumbles.size(), 1u);
    vibrate(200);
    EXPECT_EQ(first.rumbles.size(), 1u);
    const auto rows = Traced("rumble");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["player"], 2);
    EXPECT_EQ(rows[0]["ms"], 60);
    EXPECT_EQ(rows[0]["pads"], 1);
    // Player 0 stands for nobody named, and the count of pads rises from 1 to 2.
    EXPECT_EQ(rows[1]["player"], 0);
    EXPECT_EQ(rows[1]["pads"], 2);
}

TEST_F(Rumble, WithoutPadsNothingRumblesAndNothingIsTraced) {
    vibrate(200);
    // The request is recorded even though there is no pad to carry it out.
    EXPECT_EQ(android::Rumble::lastRequest(), 200);
    EXPECT_TRUE(Traced("rumble").empty());
}

}  // namespace
