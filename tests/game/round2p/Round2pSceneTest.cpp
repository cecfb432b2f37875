// The shipped two-player scene played whole, through the executable, as testers would.
#include "../GameRun.h"

namespace {

using nlohmann::json;

class Round2pScene : public GameRunTest {};

TEST_F(Round2pScene, AutoplayWinsRoundsAndPlaysAgain) {
    // The fixed seed makes the run repeatable, which is what lets the test expect an exact week
    // and number of rounds won.
    const GameRun run = Play("--scene Round2p --autoplay --seed 7 --seconds 120");
    EXPECT_NE(run.output.find("autoplay: 120.0 s, week 4 reached, 3 rounds won"), std::string::npos)
        << run.output;
    const long won = run.Find({{"ev", "active"}, {"path", "UI/EndGameScreen/P1Win"}, {"value", true}});
    // The search starts at the win, so a restart click from before it would not count. Find gives
    // -1 when nothing matches, hence the checks for at least 0.
    const long again = run.Find({{"ev", "click"}, {"path", "UI/EndGameScreen/RestartButton"}}, won);
    EXPECT_GE(won, 0);
    EXPECT_GE(again, 0);
}

TEST_F(Round2pScene, ASongPickedInTheFirstSecondStaysPicked) {
    // The click at 0.5 s falls within the second that the controller waits at its start, when a
    // late set-up of the screens could still undo the choice.
    const GameRun run = Play("--scene Round2p --seconds 3", "0.5 click 01/Play\n");
    const long picked = run.Find({{"ev", "active"}, {"path", "UI/InGameScreen"}, {"value", true}});
    EXPECT_GE(picked, 0);
    // Searches on from the moment the game screen opened: no later line may close it again.
    EXPECT_EQ(run.Find({{"ev", "active"}, {"path", "UI/InGameScreen"}, {"value", false}}, picked), -1);
    EXPECT_EQ(run.output.find("While"), std::string::npos) << "no wait for the screen controller";
}

// Each player's keys or pad play their own four lanes, both at once: A W S D and pad 1 the left
// lanes, the arrow keys and pad 2 the right ones; Return or a pad's start begins the round.
struct OwnLanesCase {
    const char* name;
    // One input a line, each led by its time in seconds.
    const char* script;
    const char* event;  // what a lane's button traces for the input
    friend void PrintTo(const OwnLanesCase& c, std::ostream* os) { *os << c.name; }
};

class Round2pOwnLanes : public GameRunTest, public ::testing::WithParamInterface<OwnLanesCase> {};

TEST_P(Round2pOwnLanes, EachPlayerPlaysTheirOwnLanes) {
    const GameRun run = Play("--scene Round2p --seconds 4", GetParam().script);
    // Whichever device begins the round, the start arrives as a click on the panel, so this check
    // does not depend on the case's event.
    EXPECT_TRUE(run.Has({{"ev", "click"}, {"path", "UI/InGameScreen/TapToPlayPanel"}}));
    for (const char* lane : {"Left", "Up", "Down", "Right"}) {
        SCOPED_TRACE(lane);
        const std::string panel = "UI/InGameScreen/ButtonPanel/";
        // Player two's buttons carry the same lane names with a 2 at the end.
        EXPECT_TRUE(run.Has({{"ev", GetParam().event}, {"path", panel + lane}}));
        EXPECT_TRUE(run.Has({{"ev", GetParam().event}, {"path", panel + lane + "2"}}));
    }
}

// The song is picked at 1.5 s and the round begun at 2.0 s, before any lane is played. Both
// players' inputs for a lane share one time, so neither may swallow the other's. In the second
// case pad 2 presses start, which shows that the round does not have to be begun by player one.
INSTANTIATE_TEST_SUITE_P(Inputs, Round2pOwnLanes,
                         ::testing::Values(OwnLanesCase{"Keys",
                                                        "1.5 click 02/Play\n"
                                                        "2.0 key Return\n"
                                                        "2.5 key A\n2.5 key Left\n"
                                                        "2.7 key W\n2.7 key Up\n"
                                                        "2.9 key S\n2.9 key Down\n"
                                                        "3.1 key D\n3.1 key Right\n",
                                                        "click"},
                                           OwnLanesCase{"Pads",
                                                        "1.5 click 02/Play\n"
                                                        "2.0 pad start 2\n"
                                                        "2.5 pad dpleft 1\n2.5 pad dpleft 2\n"
                                                        "2.7 pad y 1\n2.7 pad y 2\n"
                                                        "2.9 pad a 1\n2.9 pad a 2\n"
                                                        "3.1 pad dpright 1\n3.1 pad dpright 2\n",
                                                        "press"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
