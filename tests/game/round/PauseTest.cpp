// The round's own pause, played through the game as a player does: the button, Escape and a pad's
// Start pause and resume it; paused, the round stands exactly as under the application's pause;
// nothing of the round can be pressed beneath the panel or during the start wait; Home leaves.
#include <string>
#include <vector>

#include "../GameRun.h"

namespace {

class RoundPause : public GameRunTest {
protected:
    static constexpr const char* start = "2 click 01/Play\n2.5 click TapToPlayPanel\n";

    // What the round did up to `seconds` of game time, without the pause's own rows (the holds,
    // presses, its panel and button, the records an application pause writes, its button's sound).
    static std::vector<std::string> played(const GameRun& run, double seconds) {
        std::vector<std::string> out;
        for (const nlohmann::json& row : run.trace) {
            if (row.value("t", 0.0) > seconds) break;
            const std::string ev = row.value("ev", ""), path = row.value("path", "");
            if (ev == "pause" || ev == "hold" || ev == "press" || ev == "release" || ev == "focus" || ev == "file" ||
                path.find("Pause") != std::string::npos || path.find("GetReady") != std::string::npos ||
                (ev == "audio" && row.value("op", "") == "oneshot" && row.value("clip", "") == "button"))
                continue;
            out.push_back(row.dump());
        }
        return out;
    }
    static long count(const GameRun& run, const nlohmann::json& match) {
        long n = 0;
        for (long at = run.Find(match); at >= 0; at = run.Find(match, at + 1)) ++n;
        return n;
    }
};

// Three seconds paused by the application, or by the button with two seconds on the panel and
// the one-second start wait: the notes, grades, counters and sounds come at the same frames and
// times as in a run never paused.
TEST_F(RoundPause, HoldsTheRoundExactlyAsTheApplicationPause) {
    // Each run as a new player's, so that all three open the same records.
    ForgetData();
    const GameRun never = Play("--scene Round --seed 3", std::string(start) + "12 quit\n");
    ForgetData();
    const GameRun application = Play("--scene Round --seed 3", std::string(start) + "5 pause\n8 resume\n12 quit\n");
    ForgetData();
    const GameRun button =
        Play("--scene Round --seed 3", std::string(start) + "5 click PauseButton\n7 click ResumeButton\n12 quit\n");
    EXPECT_TRUE(button.Has({{"ev", "hold"}, {"value", true}}));
    EXPECT_TRUE(button.Has({{"ev", "active"}, {"path", "PauseCanvas/PausePanel"}, {"value", true}}));
    const std::vector<std::string> round = played(never, 8.5);
    ASSERT_GT(round.size(), 100u);
    EXPECT_EQ(played(application, 8.5), round);
    EXPECT_EQ(played(button, 8.5), round);
}

TEST_F(RoundPause, EscapeAndStartPauseAndResumeAndNothingBeneathCanBePressed) {
    const GameRun run = Play("--scene Round --seed 3", std::string(start) +
                                                          "4 key Escape\n"
                                                          "4.5 key D\n4.6 tap 580 360\n4.7 click Left\n"
                                                          "5 key Escape\n"
                                                          "5.5 key D\n5.6 click PauseButton\n"  // the start wait
                                                          "6.5 pad start\n7 pad start\n"
                                                          "9 click PauseButton\n9.5 click HomeButton\n11 quit\n");
    EXPECT_EQ(count(run, {{"ev", "hold"}, {"value", true}}), 3);
    EXPECT_EQ(count(run, {{"ev", "hold"}, {"value", false}}), 3) << "resumed twice, and Home ends the hold";
    EXPECT_FALSE(run.Has({{"ev", "press"}, {"path", "UI/InGameScreen/ButtonPanel/Left"}}));
    EXPECT_NE(run.output.find("'Left' is covered"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("no active object 'PauseButton'"), std::string::npos) << "hidden while waiting";
    EXPECT_TRUE(run.Has({{"ev", "click"}, {"path", "PauseCanvas/PausePanel/HomeButton"}}));
    EXPECT_TRUE(run.Has({{"ev", "scene"}})) << "Home leaves the round";
}

}  // namespace
