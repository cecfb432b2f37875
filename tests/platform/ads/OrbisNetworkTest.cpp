// The second network's stand-in: initialization by game id, placements fetched by the network
// itself, results through the callback, and fetching again after a show or a failed fill.
#include "AdsFixture.h"
#include "platform/ads/Orbis.h"

#include <nlohmann/json.hpp>

namespace {

using namespace adstest;
using orbis::Advertisement;
using orbis::ShowResult;

// Each test brings up the simulated network through the fixture and advances its clock with Run.
// Advertisement is used through static calls, so no test holds an ad object; what a show came to
// arrives only through the callback and is kept in results.
class OrbisNetwork : public AdsFixture {
protected:
    std::vector<std::string> results;
    // Options whose callback appends the result's name to results. It captures the fixture, so it
    // may run only while the test is alive. Several shows can share it, and results then lists
    // them in the order they ended.
    orbis::ShowOptions recorded() {
        return {[this](ShowResult result) { results.emplace_back(orbis::Name(result)); }};
    }
};

TEST_F(OrbisNetwork, PlacementsAreFetchedOnceTheNetworkIsInitialized) {
    Networks();
    EXPECT_FALSE(Advertisement::IsReady("video"));
    Advertisement::Initialize("4912207", true);
    // Initialization is still pending at 0.4 s and done at 0.5 s. Even then no placement is ready,
    // because fetching starts only after it and takes time of its own.
    Run(0.4);
    EXPECT_FALSE(Advertisement::isInitialized());
    Run(0.1);
    EXPECT_TRUE(Advertisement::isInitialized());
    EXPECT_FALSE(Advertisement::IsReady("rewardedVideo"));
    Run(1);
    for (const char* placement : {"video", "rewardedVideo", "banner"})
        EXPECT_TRUE(Advertisement::IsReady(placement));
    EXPECT_FALSE(Advertisement::IsReady("elsewhere"));
}

TEST_F(OrbisNetwork, AGameIdThatIsNotANumberNeverInitializes) {
    Networks();
    Advertisement::Initialize("my-game", false);
    Run(2);
    EXPECT_FALSE(Advertisement::isInitialized());
    // Show results have no part here: the refusal is seen in the trace alone, and no placement
    // request follows it.
    EXPECT_EQ(AdRows(), (std::vector<std::string>{"sdk init", "sdk failed"}));
}

// Watched to the end, closed before it, or not ready: each show answers once, when it is over.
TEST_F(OrbisNetwork, AShowAnswersWithItsResultAndThePlacementIsFetchedAgain) {
    Networks();
    Advertisement::Initialize("4912207", true);
    // Enough for initialization (0.5 s) and the first fetch (up to 1 s more).
    Run(1.5);
    Advertisement::Show("rewardedVideo", recorded());
    EXPECT_FALSE(Advertisement::IsReady("rewardedVideo")) << "shown, so used up";
    Run(3.1);
    ClickClose();
    EXPECT_EQ(results, std::vector<std::string>{"finished"});
    Run(1);
    ASSERT_TRUE(Advertisement::IsReady("rewardedVideo")) << "fetched again after the show";

    Advertisement::Show("rewardedVideo", recorded());
    // Closed after 1 s this time, against 3.1 s for the first show, so the video has not ended and
    // the result is "skipped".
    Run(1);
    ClickClose();
    // No time has passed since the last close, so the placement cannot have been fetched again and
    // this show has to fail. The failure must not be reported from inside Show: results still
    // holds two entries until a frame has run.
    Advertisement::Show("rewardedVideo", recorded());
    EXPECT_EQ(results, (std::vector<std::string>{"finished", "skipped"}))
        << "the failure comes a frame later";
    Run(0.1);
    EXPECT_EQ(results, (std::vector<std::string>{"finished", "skipped", "failed"}));
}

TEST_F(OrbisNetwork, AnUnfilledPlacementIsTriedAgainLater) {
    ads::AdSettings settings = quickSettings();
    settings.orbis.placement("video");
    // With a fill of 0 a request is answered without an ad, so the placement stays unready and
    // only the retry can ask again.
    for (ads::OrbisPlacement& p : settings.orbis.placements) p.fill = 0;
    Networks(settings);
    Advertisement::Initialize("4912207", true);
    Run(1.5);
    EXPECT_FALSE(Advertisement::IsReady("video"));
    // Reads the trace rows anew at each call, so the same lambda can count before and after the
    // delay.
    const auto requests = [this] { return std::ranges::count(AdRows(), std::string("video request")); };
    EXPECT_EQ(requests(), 1);
    // The clock stands at 1.5 + 9.9 = 11.4 s here, still with one request. The second one falls
    // between 11.4 and 11.6 s, so a shorter or longer retry delay breaks one of the two checks.
    Run(9.9);
    EXPECT_EQ(requests(), 1);
    Run(0.2);
    EXPECT_EQ(requests(), 2) << "after the retry delay";
}

TEST_F(OrbisNetwork, TheBannerWaitsForShowAndGoesWhereItIsPut) {
    Networks();
    Advertisement::Initialize("4912207", true);
    Run(2);
    EXPECT_EQ(engine.FindByPathSuffix("OrbisBanner"), nullptr) << "loaded, but not asked for";
    Advertisement::Banner::SetPosition(orbis::BannerPosition::TOP_RIGHT);
    Advertisement::Banner::Show("banner");
    GameObject* strip = engine.FindByPathSuffix("OrbisBanner");
    ASSERT_NE(strip, nullptr);
    Run(0.1);
    const Rect onScreen = strip->GetComponent<RectTransform>()->screenRect();
    // The right edge lies at 1280 and the upper edge at 720, so y grows upwards on this screen. A
    // width of 640 for 320 dp is a scale of two pixels to the dp.
    EXPECT_FLOAT_EQ(onScreen.x + onScreen.width, 1280);
    EXPECT_FLOAT_EQ(onScreen.y + onScreen.height, 720);
    EXPECT_FLOAT_EQ(onScreen.width, 640) << "320 dp";
    Advertisement::Banner::Hide();
    EXPECT_EQ(engine.FindByPathSuffix("OrbisBanner"), nullptr);
}

}  // namespace
