// The AdMob stand-in on the simulated network: late and unfilled loads, ads used up by showing,
// the rewarded video's events in the network's order, and the test ads on the screen.
#include "AdsFixture.h"
#include "CaseName.h"
#include "platform/ads/AdMob.h"
#include "platform/ui/Text.h"

namespace {

using namespace adstest;
using admob::AdRequest;
using admob::InterstitialAd;
using admob::RewardBasedVideoAd;

class AdMobNetwork : public AdsFixture {
protected:
    // What the ads' callbacks reported, in order of arrival.
    std::vector<std::string> heard;
};

// One row of the load table: the network's state and the unit id going in, the expected answer
// coming out.
struct LoadCase {
    const char* name;
    // 1 fills the request and 0 leaves it unfilled, so no row depends on chance.
    float fill;
    bool online;
    std::string unitId;
    std::string failure;  // empty: loads
    // GoogleTest finds this by its name and prints the row's name in a failure instead of the raw
    // bytes.
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class AdMobLoads : public AdMobNetwork, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdMobLoads, AnswerOnlyOnceTheirDelayHasPassed) {
    const LoadCase& c = GetParam();
    ads::AdSettings settings = quickSettings();
    // A delay of 2 s in place of the fixture's 1 s, then the row's fill.
    settings.admob.interstitial = {2, c.fill};
    settings.online = c.online;
    // The networks have to be there before the ad is constructed: one made earlier is not served
    // by them, as the last test shows.
    Networks(settings);
    InterstitialAd ad(c.unitId);
    ad.OnAdLoaded.Add([this] { heard.push_back("loaded"); });
    ad.OnAdFailedToLoad.Add([this](const std::string& reason) { heard.push_back("failed: " + reason); });
    ad.LoadAd(AdRequest::Builder().Build());
    // Nineteen steps of 0.1 s leave the load one step short of its 2 s; the next Run takes that
    // step.
    Run(1.9);
    EXPECT_TRUE(heard.empty()) << "a load takes its delay";
    Run(0.1);
    // Comparing the whole list also shows that one answer came, not both and not the same one
    // twice.
    EXPECT_EQ(heard, std::vector<std::string>{c.failure.empty() ? "loaded" : "failed: " + c.failure});
    EXPECT_EQ(ad.IsLoaded(), c.failure.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdMobLoads,
    ::testing::Values(
        LoadCase{"Filled", 1, true, "ca-app-pub-3940256099942544/1033173712", ""},
        LoadCase{"Unfilled", 0, true, "ca-app-pub-3940256099942544/1033173712", "no fill"},
        LoadCase{"Offline", 1, false, "ca-app-pub-3940256099942544/1033173712", "network error"},
        LoadCase{"SpaceInTheId", 1, true, "ca-app-pub-3940256099942544 1033173712", "invalid ad unit id"},
        LoadCase{"EmptyId", 1, true, "", "invalid ad unit id"}),
    CaseName{});

TEST_F(AdMobNetwork, AnInterstitialIsUsedUpByShowingAndClosedByItsButton) {
    Networks();
    InterstitialAd ad("unit");
    ad.OnAdOpening.Add([this] { heard.push_back("opening"); });
    ad.OnAdClosed.Add([this] { heard.push_back("closed"); });
    ad.LoadAd(AdRequest::Builder().Build());
    Run(1);
    ad.Show();
    EXPECT_FALSE(ad.IsLoaded()) << "an ad shows once";
    EXPECT_TRUE(heard.empty()) << "the network answers on a later frame";
    Run(0.1);
    ASSERT_NE(CloseButton(), nullptr);
    EXPECT_EQ(engine.FindByPathSuffix("AdScreen/Title")->GetComponent<Text>()->text(), "AdMob interstitial");
    EXPECT_EQ(engine.FindByPathSuffix("AdScreen/Badge/Caption")->GetComponent<Text>()->text(), "TEST AD");
    // The ad is already used up, so this second call must change nothing: the rows below hold a
    // single "interstitial show" and heard a single "opening".
    ad.Show();
    ClickClose();
    Run(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(CloseButton(), nullptr);
    EXPECT_EQ(AdRows(), (std::vector<std::string>{"interstitial request", "interstitial loaded",
                                                  "interstitial show", "interstitial closed"}));
}

// Both ads are loaded, so the open first ad is the only thing in the second one's way. The refusal
// leaves a "failed" row but doesn't use the ad up.
TEST_F(AdMobNetwork, OneFullScreenAdAtATime) {
    Networks();
    InterstitialAd first("first"), second("second");
    first.LoadAd({});
    second.LoadAd({});
    Run(1);
    first.Show();
    second.Show();
    EXPECT_TRUE(second.IsLoaded()) << "refused, so still there for later";
    EXPECT_EQ(AdRows().back(), "interstitial failed");
}

// The events in the network's order: the reward at the video's end, the close when the viewer
// closes it; closed early, no reward.
TEST_F(AdMobNetwork, TheRewardedVideoRewardsAtItsEndAndClosesWhenTheViewerDoes) {
    Networks();
    const auto video = RewardBasedVideoAd::Instance();
    // The video is reached through a shared instance, not made by the test, so handlers left from
    // elsewhere are dropped before these are added.
    video->OnAdOpening.Clear();
    video->OnAdRewarded.Clear();
    video->OnAdClosed.Clear();
    video->OnAdOpening.Add([this] { heard.push_back("opening"); });
    video->OnAdRewarded.Add([this](const admob::Reward& reward) {
        // The cast makes the amount read "10"; std::to_string of a floating-point number would add
        // decimals.
        heard.push_back("rewarded " + reward.Type + " " + std::to_string(static_cast<int>(reward.Amount)));
    });
    video->OnAdClosed.Add([this] { heard.push_back("closed"); });
    // Named by the game, the reward is promised on the ad; without one the video promises
    // nothing, though the network still reports its end.
    const struct {
        const char* name;
        // Whether the viewer closes the ad before the video has run out.
        bool early;
        std::string reward;
        const char* message;
        const char* counting;
        // The status once the video is over; not looked at in the row closed early.
        const char* end;
    } cases[] = {
        {"watched", false, "unlock Midnight Drive", "Watch to the end to unlock Midnight Drive", "Reward in 3 s",
         "Reward granted"},
        {"closed early", true, "unlock Midnight Drive", "Watch to the end to unlock Midnight Drive",
         "Reward in 3 s", ""},
        {"no reward named", false, "", "A test ad from the simulated network", "Video ends in 3 s",
         "Video finished"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // Showing uses the video up, so every round loads it again and waits out the 1 s delay.
        video->LoadAd({}, "rewarded-unit");
        Run(1);
        ASSERT_TRUE(video->IsLoaded());
        video->Show(c.reward);
        // One frame brings the ad up, and the countdown still reads the full 3 s.
        Run(0.1);
        EXPECT_EQ(engine.FindByPathSuffix("AdScreen/Message")->GetComponent<Text>()->text(), c.message);
        EXPECT_EQ(engine.FindByPathSuffix("AdScreen/Status")->GetComponent<Text>()->text(), c.counting);
        // The video lasts 3 s: 1.5 s stops about halfway, while 3 s on top of the frame above goes
        // past the end.
        Run(c.early ? 1.5 : 3);
        if (!c.early) {
            EXPECT_EQ(engine.FindByPathSuffix("AdScreen/Status")->GetComponent<Text>()->text(), c.end);
        }
        ClickClose();
        EXPECT_FALSE(video->IsLoaded()) << "gone until loaded again";
        // The reward reported is the network's own, "coins 10", whatever name was passed to Show;
        // only closing early withholds it.
        const std::vector<std::string> expected =
            c.early ? std::vector<std::string>{"opening", "closed"}
                    : std::vector<std::string>{"opening", "rewarded coins 10", "closed"};
        EXPECT_EQ(heard, expected);
        Run(0.1);
    }
    // The handlers capture this fixture, so they are taken off the shared video before the fixture
    // is destroyed.
    video->OnAdOpening.Clear();
    video->OnAdRewarded.Clear();
    video->OnAdClosed.Clear();
}

TEST_F(AdMobNetwork, ABannerShowsOnceLoadedUntilHiddenAndItsPageClosesBackToTheGame) {
    Networks();
    admob::BannerView banner("banner-unit", admob::AdSize::SmartBanner, admob::AdPosition::Bottom);
    banner.OnAdOpening.Add([this] { heard.push_back("opening"); });
    banner.OnAdClosed.Add([this] { heard.push_back("closed"); });
    banner.LoadAd({});
    // The request alone puts nothing on the screen; the strip is there once the 1 s delay has
    // passed, without a call to Show.
    EXPECT_EQ(engine.FindByPathSuffix("AdMobBannerBottom"), nullptr);
    Run(1);
    GameObject* strip = engine.FindByPathSuffix("AdMobBannerBottom");
    ASSERT_NE(strip, nullptr);
    const Rect onScreen = strip->GetComponent<RectTransform>()->screenRect();
    EXPECT_FLOAT_EQ(onScreen.width, 1280) << "a smart banner spans the screen";
    EXPECT_FLOAT_EQ(onScreen.height, 64) << "32 dp at 2 pixels a dp";
    // Screen y is measured from the bottom edge, so a banner at AdPosition::Bottom starts at 0.
    EXPECT_FLOAT_EQ(onScreen.y, 0);

    // A click on the strip opens the advertiser's page as a full-screen ad, which the same close
    // button ends.
    Pointer::Click(*strip);
    Run(0.1);
    EXPECT_EQ(engine.FindByPathSuffix("AdScreen/Title")->GetComponent<Text>()->text(),
              "AdMob banner: the advertiser's page");
    ClickClose();
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"}));
    // Hide and Show work at once, with no frame run in between, and Show brings the strip back
    // without another load.
    banner.Hide();
    EXPECT_EQ(engine.FindByPathSuffix("AdMobBannerBottom"), nullptr);
    banner.Show();
    EXPECT_NE(engine.FindByPathSuffix("AdMobBannerBottom"), nullptr);
    banner.Destroy();
    Run(0.1);
    EXPECT_EQ(engine.FindByPathSuffix("AdMobBannerBottom"), nullptr);
    banner.Show();
    // The last row is still the destroy, so the Show after it left no row of its own.
    EXPECT_EQ(AdRows().back(), "banner destroy") << "a destroyed banner shows no more";
}

// The ad is constructed before the networks are added, so it isn't theirs. Running 2 s, twice the
// usual delay, rules out an answer that is merely late, and the empty rows show that not even the
// request was recorded.
TEST_F(AdMobNetwork, AdsOfAnotherEnginesNetworkAreNeverServed) {
    InterstitialAd before("unit");
    Networks();
    before.LoadAd({});
    Run(2);
    EXPECT_FALSE(before.IsLoaded());
    EXPECT_TRUE(AdRows().empty());
}

}  // namespace
