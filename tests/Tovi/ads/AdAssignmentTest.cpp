// The game's forced rewarded video and banner request on the simulated networks; the paced slot
// is played through the game in tests/game/round/AdPacingTest.cpp.
#include "Tovi/ads/OrbisBannerAds.h"
#include "ToviAdsFixture.h"

namespace {

using namespace toviads;

class AdAssignmentTest : public ToviAdsFixture {
protected:
    // Both networks up, everything loaded; the second network's rewarded video only if `orbis`.
    void Ready(bool orbis = true) {
        ads::AdSettings settings = quickSettings();
        if (!orbis)
            for (ads::OrbisPlacement& p : settings.orbis.placements) p.fill = 0;
        InitAdMob(0, settings);
        orbis::Advertisement::Initialize("4912207", true);
        Run(1.6);
        log.clear();
        Forget();
    }
    void Force(bool withFailure = false) {
        AdAssignment::ForceShowAds([this] { ++successes; },
                                   withFailure ? AdAssignment::Callback([this] { ++failures; }) : nullptr,
                                   "unlock Midnight Drive");
    }
    int successes = 0;
    int failures = 0;
};

TEST_F(AdAssignmentTest, WithNothingReadyNoCallbackRunsAndThePacingStaysPut) {
    Networks();
    Run(40);
    Force(true);
    Run(5);
    EXPECT_EQ(log.texts(), (Lines{"Force show ads!!!!", "===> NO ADS AVAILABLE!"}));
    EXPECT_EQ(successes + failures, 0);
    EXPECT_EQ(AdAssignment::lastAdsTime, 0);
    EXPECT_FALSE(AdAssignment::IsRewardAdsAvaiable());
}

// The second network first, AdMob when it has none; a finished view runs the success once, and
// a later video shown by the slot runs nothing.
class WatchedToTheEnd : public AdAssignmentTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WatchedToTheEnd, RunsTheSuccessOnce) {
    const bool orbis = GetParam();
    Ready(orbis);
    ASSERT_TRUE(AdAssignment::IsRewardAdsAvaiable());
    Force();
    EXPECT_EQ(AdRows().front(), orbis ? "rewardedVideo show" : "rewarded show");
    Run(3.1);
    ClickClose();
    EXPECT_EQ(successes, 1);
    Run(31);
    AdAssignment::ShowAds();
    EXPECT_EQ(AdRows().back(), "rewarded show");
    Run(3.1);
    ClickClose();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(SecondNetworkReady, WatchedToTheEnd, ::testing::Bool());

TEST_F(AdAssignmentTest, AdMobsRewardedVideoRunsTheSuccessAtTheRewardAndTheFailureWhenClosedEarly) {
    Ready(false);
    Force(true);
    Run(1);
    ClickClose();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1) << "closed early";
    Run(1.1);
    Force(true);
    Run(3.1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Time::timeScale(), 0) << "stopped until the close";
    ClickClose();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Time::timeScale(), 1);
}

// Skipped, or failed because another ad is open: the failure callback if there is one, never
// the success.
class SkippedOrFailed : public AdAssignmentTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SkippedOrFailed, RunsOnlyTheFailure) {
    const bool withFailure = GetParam();
    Ready();
    Force(withFailure);
    Run(1);
    ClickClose();
    Run(1.1);
    AdMob::interstitialAd->Show();
    Force(withFailure);
    Run(0.2);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, withFailure ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(WithAFailureCallback, SkippedOrFailed, ::testing::Bool());

TEST_F(AdAssignmentTest, AForcedVideoIgnoresTheIntervalAndHoldsTheNextSlotOff) {
    Ready();
    Run(30);
    AdAssignment::ShowAds();
    ClickClose();
    const float interstitialAt = AdAssignment::lastAdsTime;
    EXPECT_GT(interstitialAt, 30);
    Run(1);
    Force();
    const float forcedAt = AdAssignment::lastAdsTime;
    EXPECT_NEAR(forcedAt, interstitialAt + 1, 1e-3) << "no wait for the interval";
    ClickClose();
    Run(1.1);
    Forget();
    Run(28.8);
    AdAssignment::ShowAds();
    EXPECT_TRUE(AdRows().empty());
    Run(0.2);
    AdAssignment::ShowAds();
    EXPECT_EQ(AdRows(), Lines{"rewarded show"});
}

TEST_F(AdAssignmentTest, WithoutAnAdMobBottomIdTheBannerComesFromTheSecondNetwork) {
    Ready();
    AdMob::instance()->bannerBottomAndroid.clear();
    auto* banner = GameObject::Create("OrbisBanner").AddComponent<OrbisBannerAds>();
    banner->bannerPosition = orbis::BannerPosition::BOTTOM_CENTER;
    AdAssignment::ShowBanner();
    EXPECT_EQ(AdRows(), Lines{"banner show bottom-center"});
    EXPECT_TRUE(log.texts().empty()) << "the AdMob banners were not touched";
}

}  // namespace
