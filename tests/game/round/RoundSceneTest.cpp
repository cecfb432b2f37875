// The shipped round scene played whole, through the executable, as a tester would.
#include "../GameRun.h"

namespace {

using nlohmann::json;

class RoundScene : public GameRunTest {};

// Without ad networks: an ad would hold the bot off the round for as long as it is open.
TEST_F(RoundScene, AutoplayPassesWeeksAndSaysWhatHappened) {
    const GameRun run = Play("--scene Round --autoplay --seed 7 --seconds 40 --ads off");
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

// The screen controller comes first in the scene, so the round opens its home screen in its
// first frame and a song picked at once stays picked.
TEST_F(RoundScene, ASongPickedInTheFirstSecondStaysPicked) {
    const GameRun run = Play("--scene Round --seconds 3", "0.5 click 01/Play\n");
    const long picked = run.Find({{"ev", "active"}, {"path", "UI/InGameScreen"}, {"value", true}});
    EXPECT_GE(picked, 0);
    EXPECT_EQ(run.Find({{"ev", "active"}, {"path", "UI/InGameScreen"}, {"value", false}}, picked), -1);
    EXPECT_EQ(run.Find({{"ev", "active"}, {"path", "UI/HomeScreen"}, {"value", true}}, picked), -1);
    EXPECT_EQ(run.output.find("While"), std::string::npos) << "no wait for the screen controller";
}

// Leaving the game in the middle of a week: while it is paused nothing happens, not even to a key
// pressed meanwhile, and afterwards the round goes on exactly as if there had been no pause.
TEST_F(RoundScene, APauseStopsTheRoundAndItGoesOnWhereItStopped) {
    auto played = [](const GameRun& run) {
        std::vector<json> lines;
        for (const json& line : run.trace)
            if (line["ev"] != "pause" && line["ev"] != "file" && line["ev"] != "log") lines.push_back(line);
        return lines;
    };
    const GameRun straight = Play("--scene Round --autoplay --seed 3 --seconds 30");
    ForgetData();
    const GameRun paused = Play("--scene Round --autoplay --seed 3 --seconds 40",
                                "5 pause\n10 key D\n15 resume\n");
    ASSERT_TRUE(paused.Has({{"ev", "pause"}, {"value", true}}));
    EXPECT_EQ(played(paused), played(straight));
    EXPECT_NE(paused.output.find("script line 2: 'key' while the game is paused reaches nothing"),
              std::string::npos);
    EXPECT_NE(paused.output.find("autoplay: 30.0 s"), std::string::npos) << paused.output;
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

// A pad does what the keys do: Start, the lanes from the D-pad and the face buttons as they sit
// on the pad (X left, Y top, A bottom, B right), Start again and Back to the song list.
TEST_F(RoundScene, PadDrivesTheScreens) {
    const GameRun run = Play("--scene Round --seconds 20",
                             "1.5 click 01/Play\n"
                             "2.0 pad start\n"
                             "2.5 pad dpleft\n2.5 pad dpup\n2.5 pad dpdown\n2.5 pad dpright\n"
                             "2.6 pad x 2\n2.6 pad y 2\n2.6 pad a 2\n2.6 pad b 2\n"
                             "14 pad start\n"
                             "15 pad start\n"
                             "16 pad back\n");
    const long tapped = run.Find({{"ev", "click"}, {"path", "UI/InGameScreen/TapToPlayPanel"}});
    for (const char* lane : {"Left", "Up", "Down", "Right"}) {
        SCOPED_TRACE(lane);
        const std::string path = std::string("UI/InGameScreen/ButtonPanel/") + lane;
        const long dpad = run.Find({{"ev", "press"}, {"path", path}}, tapped);
        EXPECT_GE(dpad, 0);
        EXPECT_GE(run.Find({{"ev", "press"}, {"path", path}}, dpad + 1), 0) << "and its face button";
    }
    const long lost = run.Find({{"ev", "active"}, {"path", "UI/EndGameScreen"}, {"value", true}}, tapped);
    const long restarted = run.Find({{"ev", "click"}, {"path", "UI/EndGameScreen/RestartButton"}}, lost);
    EXPECT_GE(lost, 0);
    EXPECT_GE(restarted, 0);
    EXPECT_FALSE(run.Has({{"ev", "click"}, {"path", "UI/EndGameScreen/ListMenuButton"}}));
}

}  // namespace

namespace {

using nlohmann::json;

class RoundFitting : public GameRunTest {};

// Scripts read the fitting from the trace: the zoom chosen for the screen the run starts on,
// and the entry's text form in the log.
TEST_F(RoundFitting, TheCameraZoomsForTheScreenItStartsOn) {
    const struct {
        const char* size;
        float orthographicSize;
        const char* entry;
    } cases[] = {
        {"1024x768", 7.5f, "Width: 4, Height: 3, Aspect: 1.333333"},
        {"1440x960", 7.06f, "Width: 3, Height: 2, Aspect: 1.5"},
        {"1280x800", 6.46f, "Width: 16, Height: 10, Aspect: 1.6"},
        {"1280x720", 6, "Width: 16, Height: 9, Aspect: 1.777778"},
        {"2400x1080", 6, "Width: 20, Height: 9, Aspect: 2.222222"},
        {"2560x1080", 6, "Width: 64, Height: 27, Aspect: 2.37037"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const GameRun run = Play(std::string("--scene Round --seconds 0.1 --size ") + c.size);
        const long row = run.Find({{"ev", "camera"}, {"path", "Main Camera"}});
        ASSERT_GE(row, 0);
        EXPECT_NEAR(run.trace[static_cast<size_t>(row)]["orthographicSize"].get<float>(), c.orthographicSize,
                    1e-4);
        EXPECT_EQ(run.trace[static_cast<size_t>(row)]["position"], json::parse("[0.0, 0.0, -10.0]"));
        EXPECT_TRUE(run.Has({{"ev", "log"}, {"text", c.entry}}));
    }
}

TEST_F(RoundFitting, TheWeekEffectWakesFromThePoolAndSleepsAgain) {
    const GameRun run = Play("--scene Round --autoplay --seed 7 --seconds 18");
    const long woke = run.Find({{"ev", "active"}, {"path", "PoolManager/WeekPassedEffect"}, {"value", true}});
    ASSERT_GE(woke, 0);
    const long slept =
        run.Find({{"ev", "active"}, {"path", "PoolManager/WeekPassedEffect"}, {"value", false}}, woke);
    ASSERT_GE(slept, 0);
    EXPECT_NEAR(run.trace[static_cast<size_t>(slept)]["rt"].get<double>() -
                    run.trace[static_cast<size_t>(woke)]["rt"].get<double>(),
                1.5, 0.02);
    for (const json& line : run.trace) {
        if (line["ev"] != "create" || line["frame"] == 0) continue;
        EXPECT_EQ(line["path"].get<std::string>().find("WeekPassedEffect"), std::string::npos) << line.dump();
    }
}

}  // namespace
