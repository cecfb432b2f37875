// The shipped two-player scene played whole, through the executable, as testers would.
#include "../GameRun.h"

namespace {

using nlohmann::json;

class Round2pScene : public GameRunTest {};

TEST_F(Round2pScene, AutoplayWinsRoundsAndPlaysAgain) {
    const GameRun run = Play("--scene Round2p --autoplay --seed 7 --seconds 120");
    EXPECT_NE(run.output.find("autoplay: 120.0 s, week 4 reached, 3 rounds won"), std::string::npos)
        << run.output;
    const long won = run.Find({{"ev", "active"}, {"path", "UI/EndGameScreen/P1Win"}, {"value", true}});
    const long again = run.Find({{"ev", "click"}, {"path", "UI/EndGameScreen/RestartButton"}}, won);
    EXPECT_GE(won, 0);
    EXPECT_GE(again, 0);
}

TEST_F(Round2pScene, ASongPickedInTheFirstSecondStaysPicked) {
    const GameRun run = Play("--scene Round2p --seconds 3", "0.5 click 01/Play\n");
    const long picked = run.Find({{"ev", "active"}, {"path", "UI/InGameScreen"}, {"value", true}});
    EXPECT_GE(picked, 0);
    EXPECT_EQ(run.Find({{"ev", "active"}, {"path", "UI/InGameScreen"}, {"value", false}}, picked), -1);
    EXPECT_EQ(run.output.find("While"), std::string::npos) << "no wait for the screen controller";
}

// Player one on A W S D, player two on the arrow keys, both at once.
TEST_F(Round2pScene, EachPlayerHasTheirOwnKeys) {
    const GameRun run = Play("--scene Round2p --seconds 4",
                             "1.5 click 02/Play\n"
                             "2.0 key Return\n"
                             "2.5 key A\n2.5 key Left\n"
                             "2.7 key W\n2.7 key Up\n"
                             "2.9 key S\n2.9 key Down\n"
                             "3.1 key D\n3.1 key Right\n");
    for (const char* lane : {"Left", "Up", "Down", "Right"}) {
        SCOPED_TRACE(lane);
        const std::string panel = "UI/InGameScreen/ButtonPanel/";
        EXPECT_TRUE(run.Has({{"ev", "click"}, {"path", panel + lane}}));
        EXPECT_TRUE(run.Has({{"ev", "click"}, {"path", panel + lane + "2"}}));
    }
}

// Player one's pad plays the left lanes, player two's the right ones.
TEST_F(Round2pScene, EachPlayersPadPlaysTheirOwnLanes) {
    const GameRun run = Play("--scene Round2p --seconds 4",
                             "1.5 click 02/Play\n"
                             "2.0 pad start 2\n"
                             "2.5 pad dpleft 1\n2.5 pad dpleft 2\n"
                             "2.7 pad y 1\n2.7 pad y 2\n"
                             "2.9 pad a 1\n2.9 pad a 2\n"
                             "3.1 pad dpright 1\n3.1 pad dpright 2\n");
    EXPECT_TRUE(run.Has({{"ev", "click"}, {"path", "UI/InGameScreen/TapToPlayPanel"}}));
    for (const char* lane : {"Left", "Up", "Down", "Right"}) {
        SCOPED_TRACE(lane);
        const std::string panel = "UI/InGameScreen/ButtonPanel/";
        EXPECT_TRUE(run.Has({{"ev", "press"}, {"path", panel + lane}}));
        EXPECT_TRUE(run.Has({{"ev", "press"}, {"path", panel + lane + "2"}}));
    }
}

}  // namespace
