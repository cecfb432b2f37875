// The shipped round scene played whole, through the executable, as a tester would.
#include "../GameRun.h"

namespace {

using nlohmann::json;

class RoundScene : public GameRunTest {};

TEST_F(RoundScene, AutoplayPassesWeeksAndSaysWhatHappened) {
    const GameRun run = Play("--scene Round --autoplay --seed 7 --seconds 40");
    EXPECT_NE(run.output.find("autoplay: 40.0 s, week 2 reached, 2 weeks passed"), std::string::npos)
        << run.output;
    EXPECT_TRUE(run.Has({{"ev", "active"}, {"path", "UI/InGameScreen/NextWeekPanel"}, {"value", true}}));
    EXPECT_TRUE(
        run.Has({{"ev", "text"}, {"path", "UI/InGameScreen/CountPanel/WeekText"}, {"value", "Week 2"}}));
}

TEST_F(RoundScene, WithoutAutoplayNothingIsPlayedOrPrinted) {
    const GameRun run = Play("--scene Round --seconds 20");
    EXPECT_EQ(run.output.find("autoplay:"), std::string::npos);
    EXPECT_FALSE(run.Has({{"ev", "active"}, {"path", "UI/InGameScreen"}, {"value", true}}));
}

// A week left alone loses the run; the keys start it, tap a lane and restart it.
TEST_F(RoundScene, KeysDriveTheScreens) {
    const GameRun run = Play("--scene Round --seconds 20",
                             "1.5 click 01/Play\n"
                             "2.0 key Space\n"
                             "2.5 key D\n"
                             "14 key Return\n"
                             "15 key Space\n"
                             "16 key Escape\n");
    const long tapped = run.Find({{"ev", "click"}, {"path", "UI/InGameScreen/TapToPlayPanel"}});
    const long lane = run.Find({{"ev", "click"}, {"path", "UI/InGameScreen/ButtonPanel/Left"}}, tapped);
    const long lost = run.Find({{"ev", "active"}, {"path", "UI/EndGameScreen"}, {"value", true}}, lane);
    const long restarted = run.Find({{"ev", "click"}, {"path", "UI/EndGameScreen/RestartButton"}}, lost);
    EXPECT_GE(tapped, 0);
    EXPECT_GE(lane, 0);
    EXPECT_GE(lost, 0);
    EXPECT_GE(restarted, 0);
    // Escape in play has no button to press: the run goes on.
    EXPECT_FALSE(run.Has({{"ev", "click"}, {"path", "UI/EndGameScreen/ListMenuButton"}}));
}

}  // namespace
