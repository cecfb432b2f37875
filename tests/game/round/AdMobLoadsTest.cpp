// AdMob's ads as the player meets them through the shipped scenes (the home scene starts the
// networks): a load that fails is asked for again after a growing wait, a banner that has not
// loaded is neither drawn nor counted as shown, and a banner asked for while it loads shows as
// soon as it has loaded.
#include <algorithm>
#include <cmath>
#include <map>

#include "../GameRun.h"

namespace {

using nlohmann::json;

// The ad's kind, with a banner's position ("banner/top").
std::string KindOf(const json& row) {
    std::string kind = row["kind"];
    if (row.contains("position")) kind += "/" + row["position"].get<std::string>();
    return kind;
}

// For each AdMob kind, the seconds from each failed load to the next request, in order; -1 when
// no request followed before the run ended.
std::map<std::string, std::vector<long>> RetryWaits(const GameRun& run) {
    std::map<std::string, std::vector<long>> waits;
    std::map<std::string, double> failedAt;
    for (const json& row : run.trace) {
        if (row["ev"] != "ad" || row.value("network", "") != "AdMob") continue;
        const std::string kind = KindOf(row);
        if (row["op"] == "failed") failedAt[kind] = row["rt"];
        if (row["op"] == "request" && failedAt.contains(kind)) {
            waits[kind].push_back(std::lround(row["rt"].get<double>() - failedAt[kind]));
            failedAt.erase(kind);
        }
    }
    for (const auto& [kind, at] : failedAt) waits[kind].push_back(-1);
    return waits;
}

const std::string bottomBanner = "TestAds/Banners/AdMobBannerBottom";
// Into a week of the round, whose banner requests come every 40 seconds.
constexpr const char* intoTheRound = "1 click PlayOnePlayer\n3 click 01/Play\n3.3 click TapToPlayPanel\n";

class AdMobLoads : public GameRunTest {};

TEST_F(AdMobLoads, EveryKindIsAskedForAgainAfterAWaitThatDoublesUpToFiveMinutes) {
    const GameRun run = Play("--scene MHome --fps 10 --seconds 800 --ads admob.fill=0");
    const std::vector<long> growing{30, 60, 120, 240, 300};
    const std::map<std::string, std::vector<long>> waits = RetryWaits(run);
    for (const char* kind : {"banner/top", "banner/bottom", "interstitial", "rewarded"}) {
        ASSERT_TRUE(waits.contains(kind)) << kind;
        std::vector<long> seen = waits.at(kind);
        if (!seen.empty() && seen.back() == -1) seen.pop_back();
        EXPECT_EQ(seen, growing) << kind;
    }
}

// The bot cycling rounds for half an hour with half the loads filled: after each failure the
// wait is 30 seconds doubled for each failure in a row since the last filled load, never more
// than 5 minutes, so no kind is left unasked for longer.
TEST_F(AdMobLoads, AFilledLoadStartsTheWaitsAgainAndNoKindWaitsLongerThanFiveMinutes) {
    const GameRun run = Play("--autoplay --seed 7 --fps 20 --seconds 1800 --ads fill=0.5");
    std::map<std::string, int> inARow;
    std::map<std::string, double> failedAt;
    int failures = 0;
    for (const json& row : run.trace) {
        if (row["ev"] != "ad" || row.value("network", "") != "AdMob") continue;
        const std::string kind = KindOf(row);
        const double rt = row["rt"];
        if (row["op"] == "loaded") inARow[kind] = 0;
        if (row["op"] == "failed") {
            failedAt[kind] = rt;
            ++inARow[kind];
            ++failures;
        }
        if (row["op"] == "request" && failedAt.contains(kind)) {
            const double expected = std::min(300.0, 30.0 * std::pow(2, inARow[kind] - 1));
            EXPECT_NEAR(rt - failedAt[kind], expected, 0.2) << kind << " failed at " << failedAt[kind];
            failedAt.erase(kind);
        }
    }
    EXPECT_GT(failures, 4);
    for (const auto& [kind, at] : failedAt) EXPECT_LT(1800 - at, 300.2) << kind << " failed at " << at;
}

TEST_F(AdMobLoads, ABannerThatDidNotLoadIsNeitherDrawnNorShown) {
    const GameRun run = Play("--scene MHome --seconds 100 --ads admob.banner.fill=0", intoTheRound);
    EXPECT_TRUE(run.Has({{"ev", "ad"}, {"network", "AdMob"}, {"kind", "banner"}, {"op", "failed"}}));
    EXPECT_FALSE(run.Has({{"ev", "ad"}, {"network", "AdMob"}, {"kind", "banner"}, {"op", "show"}}));
    EXPECT_FALSE(run.Has({{"ev", "create"}, {"path", bottomBanner}}));
}

TEST_F(AdMobLoads, ABannerAskedForWhileLoadingShowsOnceLoaded) {
    const GameRun run = Play("--scene MHome --seconds 20 --ads admob.banner.delay=5,admob.banner.fill=1", intoTheRound);
    const json bottom{{"ev", "ad"}, {"network", "AdMob"}, {"kind", "banner"}, {"position", "bottom"}};
    json loaded = bottom;
    loaded["op"] = "loaded";
    const long at = run.Find(loaded);
    ASSERT_GE(at, 0);
    EXPECT_NEAR(run.trace[at]["rt"].get<double>(), 5, 0.1);
    json shown = bottom;
    shown["op"] = "show";
    const long show = run.Find(shown, at);
    ASSERT_GT(show, at);
    EXPECT_EQ(run.trace[show]["frame"], run.trace[at]["frame"]) << "shown as it loads";
    long later = show;
    while (later < static_cast<long>(run.trace.size()) && run.trace[later]["rt"].get<double>() < 19) ++later;
    EXPECT_TRUE(run.ActiveAfter(bottomBanner, later)) << "and stays while the round is played";
}

}  // namespace
