// The progress screen and the progress record's file, through the game's process: the screen
// reached from home and left by its Home button, what it shows of a stored record, and records
// that are not progress set aside with one line while play starts over.
#include <fstream>

#include "../GameRun.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/ProgressScreen.h"

namespace {

using nlohmann::json;

class ProgressScreenRun : public GameRunTest {
protected:
    std::filesystem::path recordFile() const { return dataDir() / "(PlayerProgress).ea"; }
    // Call it before Play, so that the record is there when the game's process starts. The folder
    // is made here because no run may have made it yet.
    void store(const std::string& text) {
        std::filesystem::create_directories(dataDir());
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before a game is started. An earlier record is overwritten.
        std::ofstream(recordFile(), std::ios::binary) << text;
    }
    // Later rows replace earlier ones, so this is the text the label ended with. It is empty too
    // when the label never took a text, so a check against "" can't tell the two apart.
    static std::string last(const GameRun& run, const std::string& path) {
        std::string value;
        for (const json& line : run.trace)
            if (line.value("ev", "") == "text" && line.value("path", "") == path) value = line["value"];
        return value;
    }
};

TEST_F(ProgressScreenRun, HomeOpensItAndItsHomeButtonAndEscapeGoBack) {
    for (const char* back : {"click HomeButton", "key Escape"}) {
        SCOPED_TRACE(back);
        const GameRun run = Play("--scene MHome --seconds 3", std::string("1 click ProgressButton\n2 ") + back + "\n");
        const long progress = run.Find({{"ev", "scene"}, {"name", "Progress"}});
        EXPECT_GE(progress, 0);
        // The search starts at the row of the Progress scene, so the home scene the run began in
        // can't pass for the return.
        EXPECT_GE(run.Find({{"ev", "scene"}, {"name", "MHome"}}, progress), 0);
    }
}

TEST_F(ProgressScreenRun, ItShowsTheTotalsBestsAndTimingAndSuggestsCalibratingWhenTapsAreLate) {
    json taps = json::array();
    // The offsets 20 to 29 come four times each: their mean is 24.5 and their spread about 2.9,
    // shown as 25 and 3. The half is rounded up, so a change of rounding would break both texts
    // below.
    for (int i = 0; i < 40; ++i) taps.push_back(20 + i % 10);
    store(json{{"runs", 3},
               {"notesPassed", 57},
               {"secondsPlayed", 3725},
               {"goodMs", 120},
               {"perfectMs", 50},
               {"taps", taps},
               {"bests",
                {{{"song", "01"}, {"mode", "1p"}, {"title", "Sunrise Stroll"}, {"runs", 2}, {"week", 7},
                  {"notes", 40}, {"streak", 22}},
                 {{"song", "02"}, {"mode", "2p"}, {"title", "Neon Nights"}, {"runs", 1}, {"wins1", 1},
                  {"streak", 9}}}}}
              .dump());
    const GameRun run = Play("--scene Progress --seconds 1");
    // 3725 s is 1 h, 2 min and 5 s; minutes and seconds are padded to two digits.
    EXPECT_EQ(last(run, "UI/Panel/Totals"), "Runs: 3    Notes passed: 57    Time played: 1:02:05");
    // Songs appear by their stored title, not their id. The two-player entry stores no second win
    // count, and the missing one is shown as 0.
    EXPECT_EQ(last(run, "UI/Panel/Bests"),
              "Sunrise Stroll: week 7, 40 notes, streak 22\nNeon Nights (two players): wins 1 - 0, streak 9");
    EXPECT_EQ(last(run, "UI/Panel/Summary"), "Timing: 25 ms late, \u00b13 ms over the last 40 taps");
    EXPECT_TRUE(run.Has({{"ev", "active"}, {"path", "UI/Panel/CalibrationHint"}, {"value", true}}));
    EXPECT_EQ(last(run, "UI/Panel/CalibrationHint"),
              "You tap 25 ms late on average: calibrate on the Settings screen");
}

TEST_F(ProgressScreenRun, TapsCloseToTheCrossingSuggestNothing) {
    store(R"({"runs":1,"taps":[-14,15,-3,10]})");
    const GameRun run = Play("--scene Progress --seconds 1");
    EXPECT_FALSE(run.Has({{"ev", "active"}, {"path", "UI/Panel/CalibrationHint"}, {"value", true}}));
    // The mean is 8 / 4 = 2. The squared distances from it add up to 514, and the root of 514 / 4
    // is 11.3: the spread divides by the number of taps, as dividing by one less would show 13.
    EXPECT_EQ(last(run, "UI/Panel/Summary"), "Timing: 2 ms late, \u00b111 ms over the last 4 taps");
}

TEST_F(ProgressScreenRun, ARecordThatIsNotProgressIsSetAsideWithOneLineAndTheBestsStartOver) {
    // Left open on purpose: each case that uses it adds a week and the closing brackets.
    const std::string bests = R"({"bests":[{"song":"01","mode":"1p","runs":1,"week":)";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"corrupt", "{\"runs\":3,\"bests\":[{\"song\""},
        {"huge", bests + "3}],\"taps\":[" + std::string(3 << 20, '1') + "]}"},
        {"hostile", bests + "-5}]}"},
        {"of another shape", R"({"bests":"all of them"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left, or its ".bad" file and fresh record could satisfy the
        // checks of this one.
        ForgetData();
        store(c.text);
        const GameRun run = Play("--scene Round --seconds 2");
        // A row counts only if it holds both the message and this record's path, so a complaint
        // about another file is left out.
        long lines = 0;
        for (const json& line : run.trace)
            lines += line.value("ev", "") == "log" &&
                     line.value("text", "").find("Can't deserialize") != std::string::npos &&
                     line.value("text", "").find(recordFile().string()) != std::string::npos;
        EXPECT_EQ(lines, 1) << run.output;
        EXPECT_TRUE(std::filesystem::exists(recordFile().string() + ".bad")) << "the stored file is kept aside";
        // The "huge" text holds a well-formed week 3 for this song before its 3 MiB number, so an
        // empty label also shows that nothing was taken from the part that could be read.
        EXPECT_EQ(last(run, "UI/HomeScreen/SongList/01/Best"), "");
        std::ifstream in(recordFile());
        // The "corrupt" text says 3 runs, so 0 can't come from it. The file is there although no
        // run was finished in these two seconds.
        EXPECT_EQ(json::parse(in)["runs"], 0) << "a fresh record in its place";
    }
}

// Forty bars of 10 ms span -200 to 200, and a tap on a boundary belongs to the bar that starts
// there: -190 is in bar 1 and 0 in bar 20, while -0.1 is still in bar 19. 250 would be bar 45 and
// is put in the last, 39. The five bars checked hold all nine taps, so the others must be empty if
// each tap is counted once.
TEST(ProgressHistogram, TapsFallInTenMillisecondBarsAndTheEdgesTakeWhatLiesBeyond) {
    PlayerProgress progress;
    progress.taps = {-200, -195.5f, -190, -0.1f, 0, 9.9f, 199.9f, 250, -1000};
    const std::vector<int> bars = ProgressScreen::Histogram(progress, 40);
    ASSERT_EQ(bars.size(), 40u);
    EXPECT_EQ(bars[0], 3) << "-200, -195.5 and -1000";
    EXPECT_EQ(bars[1], 1);
    EXPECT_EQ(bars[19], 1);
    EXPECT_EQ(bars[20], 2);
    EXPECT_EQ(bars[39], 2) << "199.9 and 250";
}

}  // namespace
