// The paced ad slot played through the shipped scenes: the home scene starts the ad networks and
// loads the round, whose Play again button asks for an ad. The round is lost quickly (game time
// at 20 times speed) so that the end screen is there whenever the script asks; the pacing
// counts real time, which runs at its own pace.
#include <cmath>
#include <sstream>

#include "../GameRun.h"
#include "CaseName.h"

namespace {

using nlohmann::json;

// From the home scene, with a network that answers every load after a second and never closes
// an ad by itself.
constexpr const char* quickAds = "--scene MHome --fps 20 --ads fill=1,delay=1,viewer=off";
// Into the round and its first week, lost at 20 times speed.
constexpr const char* toTheRound =
    "0.5 click PlayOnePlayer\n5 click 01/Play\n5.5 click TapToPlayPanel\n5.6 timescale 20\n";

// Play again at each of `slots` seconds; an ad that opens is closed with the back key, and the
// round is started and lost again.
std::string PacingScript(const std::vector<double>& slots) {
    std::ostringstream script;
    script << toTheRound;
    for (double at : slots)
        script << at << " click RestartButton\n"
               << at + 0.5 << " key Escape\n"
               << at + 0.6 << " timescale 20\n"
               << at + 1 << " click TapToPlayPanel\n";
    return script.str();
}

class AdPacing : public GameRunTest {
protected:
    // Each full-screen ad shown: when, in tenths of a second of real time, and its kind.
    std::vector<std::pair<long, std::string>> Shown(const GameRun& run) {
        std::vector<std::pair<long, std::string>> shown;
        for (const json& line : run.trace)
            if (line["ev"] == "ad" && line["op"] == "show" && line["kind"] != "banner")
                shown.emplace_back(std::lround(line["rt"].get<double>() * 10), line["kind"]);
        return shown;
    }
    long SlotsAskedFor(const GameRun& run) {
        long clicks = 0;
        for (const json& line : run.trace)
            clicks += line["ev"] == "click" && line["path"] == "UI/EndGameScreen/RestartButton";
        return clicks;
    }
};

TEST_F(AdPacing, NothingInTheFirstThirtySecondsThenAdMobsRewardedVideoBeforeAnythingElse) {
    const GameRun run = Play(std::string("--seconds 42 ") + quickAds, PacingScript({29.9, 40}));
    EXPECT_EQ(SlotsAskedFor(run), 2);
    const long everythingLoaded =
        std::max({run.Find({{"ev", "ad"}, {"kind", "rewarded"}, {"op", "loaded"}}),
                  run.Find({{"ev", "ad"}, {"kind", "interstitial"}, {"op", "loaded"}}),
                  run.Find({{"ev", "ad"}, {"kind", "video"}, {"op", "loaded"}})});
    EXPECT_LT(everythingLoaded, run.Find({{"ev", "click"}, {"path", "UI/EndGameScreen/RestartButton"}}));
    EXPECT_EQ(Shown(run), (std::vector<std::pair<long, std::string>>{{400, "rewarded"}}));
}

// AdMob's rewarded video shown by the slot hands nothing out: it promises nothing, and the
// game's time runs on from its end to its close.
TEST_F(AdPacing, AVideoInTheSlotPromisesNothingAndStopsNothing) {
    const GameRun run = Play(std::string("--seconds 62 ") + quickAds,
                             std::string(toTheRound) + "40 click RestartButton\n60 key Escape\n");
    const long shown = run.Find({{"ev", "ad"}, {"kind", "rewarded"}, {"op", "show"}});
    ASSERT_GE(shown, 0);
    for (const json& line : run.trace)
        if (line["ev"] == "text" && line["path"].get<std::string>().starts_with("TestAds/AdScreen/")) {
            const std::string text = line["value"];
            EXPECT_EQ(text.find("coins"), std::string::npos) << text;
            EXPECT_EQ(text.find("Reward"), std::string::npos) << text;
        }
    EXPECT_TRUE(run.Has({{"ev", "text"}, {"path", "TestAds/AdScreen/Status"}, {"value", "Video finished"}}));
    const long ended = run.Find({{"ev", "ad"}, {"kind", "rewarded"}, {"op", "rewarded"}}, shown);
    const long closed = run.Find({{"ev", "ad"}, {"kind", "rewarded"}, {"op", "closed"}}, ended);
    ASSERT_GT(ended, shown);
    ASSERT_GT(closed, ended);
    EXPECT_GT(run.trace[closed]["t"].get<double>() - run.trace[ended]["t"].get<double>(), 4)
        << "the game's time ran while the finished video waited for its close";
}

struct HoldCase {
    const char* name;
    double lastSlot;
    bool shown;
    friend void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }
};

class AdPacingHold : public AdPacing, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(AdPacingHold, AnAdAtFortyHoldsEverySlotOffUntilSeventy) {
    const HoldCase& c = GetParam();
    const GameRun run = Play(std::string("--seconds 72 ") + quickAds, PacingScript({40, 55, c.lastSlot}));
    EXPECT_EQ(SlotsAskedFor(run), 3);
    std::vector<std::pair<long, std::string>> expected{{400, "rewarded"}};
    if (c.shown) expected.emplace_back(700, "rewarded");
    EXPECT_EQ(Shown(run), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, AdPacingHold,
                         ::testing::Values(HoldCase{"JustBefore", 69.9, false},
                                           HoldCase{"AtSeventy", 70, true}),
                         CaseName{});

TEST_F(AdPacing, ASlotThatFindsNothingReadyLeavesTheIntervalAlone) {
    const GameRun run =
        Play("--scene MHome --fps 20 --seconds 48 --ads fill=1,delay=45,viewer=off", PacingScript({40, 46}));
    EXPECT_EQ(SlotsAskedFor(run), 2);
    EXPECT_EQ(Shown(run), (std::vector<std::pair<long, std::string>>{{460, "rewarded"}}));
}

// Under the open ad the player's keys, pads, taps and clicks stop; the back key closes it.
TEST_F(AdPacing, AnOpenAdKeepsTheRoundFromThePlayer) {
    const GameRun run = Play(std::string("--seconds 36 ") + quickAds,
                             std::string(toTheRound) +
                                 "31 click RestartButton\n"
                                 "32 key Space\n32.1 tap 640 360\n32.2 click TapToPlayPanel\n32.3 pad start\n"
                                 "33 key Escape\n"
                                 "34 key Space\n");
    const long shown = run.Find({{"ev", "ad"}, {"kind", "rewarded"}, {"op", "show"}});
    const long closed =
        run.Find({{"ev", "ad"}, {"kind", "rewarded"}, {"op", "closed"}, {"by", "player"}}, shown);
    ASSERT_GE(shown, 0);
    ASSERT_GT(closed, shown);
    const long tapped = run.Find({{"ev", "click"}, {"path", "UI/InGameScreen/TapToPlayPanel"}}, shown);
    EXPECT_GT(tapped, closed) << "the round is tapped only once the ad has gone";
    EXPECT_NE(run.output.find("script line 8: 'TapToPlayPanel' is covered by another screen"),
              std::string::npos)
        << run.output;
}

}  // namespace
