// The window's shape as a player changes it: a screen standing upright pauses the game under the
// page's hint to turn it, and F11 fits the window to the screen and gives it back, which also
// turns an upright window to landscape and back.
#include <string>

#include "../GameRun.h"
#include "Picture.h"

namespace {

class WindowShape : public GameRunTest {
protected:
    static long count(const GameRun& run, const nlohmann::json& match) {
        long n = 0;
        for (long at = run.Find(match); at >= 0; at = run.Find(match, at + 1)) ++n;
        return n;
    }
};

TEST_F(WindowShape, AnUprightScreenPausesUnderTheHintToTurnIt) {
    const std::filesystem::path picture = work() / "upright.png";
    const GameRun run = Play("--size 540x960 --seconds 3 --screenshot '" + picture.string() + "' --at 1");
    EXPECT_TRUE(run.Has({{"ev", "pause"}, {"value", true}}));
    EXPECT_NE(run.output.find("stands upright"), std::string::npos) << run.output;
    EXPECT_FALSE(run.Has({{"ev", "scene"}, {"name", "MHome"}})) << "the boot scene waits";
    const auto pixels = platform::test::ReadPicture(picture);
    ASSERT_TRUE(pixels) << "the hint is pictured";
    EXPECT_GT(platform::test::CountNear(*pixels, 0, 0, 540, 960, {0x1a, 0x0f, 0x33, 0xff}, 4), 540 * 960 * 8 / 10);
    EXPECT_GT(platform::test::CountNear(*pixels, 0, 400, 540, 560, {0xdd, 0xdd, 0xdd, 0xff}, 30), 300)
        << "its words, in the middle";
}

// SDL's display-less driver has one 1024x768 screen.
TEST_F(WindowShape, F11FitsTheScreenAndGivesTheWindowBack) {
    headless(false);
    environment("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    const std::filesystem::path picture = work() / "fullscreen.png";
    const GameRun run = Play("--size 540x960 --screenshot '" + picture.string() + "' --at 1.5",
                             "1 key F11\n2 key F11\n3 quit\n");
    EXPECT_TRUE(run.Has({{"ev", "window"}, {"fullscreen", true}, {"width", 1024}, {"height", 768}})) << run.output;
    EXPECT_TRUE(run.Has({{"ev", "window"}, {"fullscreen", false}, {"width", 540}, {"height", 960}}));
    EXPECT_EQ(count(run, {{"ev", "pause"}, {"value", true}}), 2) << "upright, and upright again";
    EXPECT_EQ(count(run, {{"ev", "pause"}, {"value", false}}), 1) << "turned to landscape by the fullscreen";
    const auto pixels = platform::test::ReadPicture(picture);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 1024) << "the whole screen is drawn";
    EXPECT_EQ(pixels->height, 768);
}

}  // namespace
