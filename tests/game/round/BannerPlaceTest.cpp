// Where the banner shows, played through the shipped scenes: only while a round is played (not
// over the song list, not over the home scene after a round), and with the lanes' key labels
// lifted clear of it while it shows.
#include "../GameRun.h"

namespace {

using nlohmann::json;

const std::string bottomBanner = "TestAds/Banners/AdMobBannerBottom";

// The first row at or after `rt` seconds of real time.
long RowAt(const GameRun& run, double rt) {
    long row = 0;
    while (row < static_cast<long>(run.trace.size()) && run.trace[row]["rt"].get<double>() < rt) ++row;
    return row;
}

class BannerPlace : public GameRunTest {};

// Into the round at 3 s (tap to play), lost at 20 times speed, back to the song list at 14 s and home at 16 s;
// the banner is asked for every 40 seconds from the round's start, so one request falls on the
// song list at 42 s after a second visit.
TEST_F(BannerPlace, OnlyInTheRoundWithTheKeyLabelsAboveIt) {
    const GameRun run = Play("--scene MHome --seconds 50 --ads fill=1,delay=1",
                             "0.5 click PlayOnePlayer\n3 click 01/Play\n3.3 click TapToPlayPanel\n3.4 timescale 20\n"
                             "14 click EndGameScreen/ListMenuButton\n14.1 timescale 1\n16 click HomeScreen/HomeButton\n"
                             "20 click PlayOnePlayer\n");
    EXPECT_FALSE(run.ActiveAfter(bottomBanner, RowAt(run, 2.9))) << "not over the song list";
    EXPECT_TRUE(run.ActiveAfter(bottomBanner, RowAt(run, 4))) << "in the round";
    EXPECT_TRUE(run.ActiveAfter(bottomBanner, RowAt(run, 13.9))) << "on the end screen";
    EXPECT_FALSE(run.ActiveAfter(bottomBanner, RowAt(run, 15))) << "back on the song list";
    EXPECT_FALSE(run.ActiveAfter(bottomBanner, RowAt(run, 19))) << "on the home scene";
    EXPECT_FALSE(run.ActiveAfter(bottomBanner, RowAt(run, 49))) << "on the song list again, after its banner requests";

    // 32 dp of a screen 360 dp tall, on a canvas 720 units tall.
    std::vector<std::pair<double, double>> lifts;
    for (const json& line : run.trace)
        if (line["ev"] == "layout" && line["path"] == "UI") lifts.emplace_back(line["rt"], line["lift"]);
    ASSERT_GE(lifts.size(), 2u);
    EXPECT_NEAR(lifts[0].first, 3, 0.1);
    EXPECT_EQ(lifts[0].second, 64);
    EXPECT_NEAR(lifts[1].first, 14, 0.1);
    EXPECT_EQ(lifts[1].second, 0);
}

}  // namespace
