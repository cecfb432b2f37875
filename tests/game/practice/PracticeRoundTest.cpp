// The practice round, played through the game as a player does: the week and the speed picked on
// its home screen slow the notes' travel, their spacing and the song alike; misses never end the
// run; a passed week is shown with the run's results and Again plays the same week; Home leaves;
// nothing goes into the player's progress.
#include <fstream>
#include <string>
#include <vector>

#include "../GameRun.h"

namespace {

using nlohmann::json;

class PracticeRound : public GameRunTest {
protected:
    // Week 5 at `speed` (the button's name), song 01 and tap to play; no lane is ever tapped.
    static std::string picked(const std::string& speed) {
        return "0.5 click Picker/WeekPlus\n0.7 click Picker/WeekPlus\n0.9 click Picker/WeekPlus\n"
               "1.1 click Picker/WeekPlus\n1.3 click " + speed + "\n1.6 click 01/Play\n2 click TapToPlayPanel\n";
    }
    // When the notes were launched and when the first of them left the field (missed).
    struct Notes {
        std::vector<double> created;
        double firstGone = -1;
    };
    static Notes notes(const GameRun& run) {
        Notes out;
        for (const json& row : run.trace) {
            if (row.value("path", "").rfind("NoteParent/", 0) != 0) continue;
            if (row["ev"] == "create") out.created.push_back(row["t"]);
            if (row["ev"] == "destroy" && out.firstGone < 0) out.firstGone = row["t"];
        }
        return out;
    }
    static std::string last(const GameRun& run, const std::string& path, const char* ev = "text") {
        std::string value;
        for (const json& row : run.trace)
            if (row.value("ev", "") == ev && row.value("path", "") == path) value = row["value"].dump();
        return value;
    }
    static long count(const GameRun& run, const json& match) {
        long n = 0;
        for (long at = run.Find(match); at >= 0; at = run.Find(match, at + 1)) ++n;
        return n;
    }
};

TEST_F(PracticeRound, WeekFiveAtThreeQuartersSlowsAllAndAMissDoesNotEndItAndHomeReturnsHome) {
    const std::string leave = "25 click PauseButton\n25.5 click PausePanel/HomeButton\n27 quit\n";
    const GameRun slowed = Play("--scene Practice --seed 3 --fps 240", picked("SlowerSpeeds/Speed075") + leave);
    ForgetData();
    const GameRun own = Play("--scene Practice --seed 3 --fps 240", picked("Picker/Speed100") + "10 quit\n");

    EXPECT_EQ(last(slowed, "UI/HomeScreen/Picker/WeekChoice"), "\"Week 5 of 10\"");
    EXPECT_EQ(last(slowed, "UI/InGameScreen/CountPanel/WeekText"), "\"Week 5 at 0.75x\"");
    // Both tracks play stretched, and only in the slowed run.
    for (const char* track : {"Game/Inst", "Game/Voice"}) {
        EXPECT_TRUE(slowed.Has({{"ev", "audio"}, {"path", track}, {"op", "play"}, {"tempo", 0.75}})) << track;
        EXPECT_TRUE(own.Has({{"ev", "audio"}, {"path", track}, {"op", "play"}})) << track;
        EXPECT_FALSE(own.Has({{"ev", "audio"}, {"path", track}, {"tempo", 0.75}})) << track;
    }
    // A note takes 4/3 of its week's time to rise, and comes 4/3 of its week's interval apart.
    const Notes a = notes(slowed), b = notes(own);
    ASSERT_GE(a.created.size(), 8u);
    ASSERT_GE(b.created.size(), 8u);
    EXPECT_NEAR((a.firstGone - a.created[0]) / (b.firstGone - b.created[0]), 4.0 / 3, 0.02);
    EXPECT_NEAR((a.created[7] - a.created[0]) / (b.created[7] - b.created[0]), 4.0 / 3, 0.02);

    // Missed over and over, far past the four that lose a week of the single-player round: the
    // notes keep coming, and the miss bar counts them.
    EXPECT_GE(std::stod(last(slowed, "UI/InGameScreen/CountPanel/NoteMiss", "slider")), 8.0);
    EXPECT_GE(a.created.size(), 20u);
    EXPECT_FALSE(slowed.Has({{"ev", "active"}, {"path", "UI/EndGameScreen"}, {"value", true}}));
    EXPECT_EQ(count(slowed, {{"ev", "audio"}, {"clip", "lose"}}), 0);
    // Home leaves for the home scene.
    const long home = slowed.Find({{"ev", "scene"}, {"name", "MHome"}});
    EXPECT_GT(home, slowed.Find({{"ev", "click"}, {"path", "PauseCanvas/PausePanel/HomeButton"}}));
}

TEST_F(PracticeRound, APassedWeekShowsTheRunAndAgainPlaysItOnceMoreWithNothingRecorded) {
    const GameRun run = Play("--scene Practice --autoplay --seed 7 --fps 240 --seconds 90");
    EXPECT_GE(count(run, {{"ev", "active"}, {"path", "UI/EndGameScreen"}, {"value", true}}), 2);
    EXPECT_GE(count(run, {{"ev", "click"}, {"path", "UI/EndGameScreen/RestartButton"}}), 2);
    // The week stays the first, and the results count every pass of it.
    for (const json& row : run.trace) {
        if (row.value("path", "") == "UI/InGameScreen/CountPanel/WeekText" && row.value("ev", "") == "text") {
            EXPECT_EQ(row["value"], "Week 1 at 1x");
        }
    }
    EXPECT_TRUE(run.Has({{"ev", "text"}, {"path", "UI/EndGameScreen/PassedText"}, {"value", "Week 1 at 1x: passed 1 time"}}));
    EXPECT_TRUE(run.Has({{"ev", "text"}, {"path", "UI/EndGameScreen/PassedText"}, {"value", "Week 1 at 1x: passed 2 times"}}));
    EXPECT_NE(last(run, "UI/EndGameScreen/Results/Perfect"), "\"Perfect: 0\"");
    EXPECT_NE(run.output.find("0 runs lost"), std::string::npos) << run.output;
    std::ifstream record(dataDir() / "(PlayerProgress).ea");
    if (record) {
        EXPECT_EQ(json::parse(record).value("runs", -1), 0) << "practice keeps no runs and no bests";
    }
}

}  // namespace
