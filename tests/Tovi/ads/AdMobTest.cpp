// The AdMob adapter on the simulated network: the Show and Hide walks, empty slots, the
// one-time show on load, the reward stopping time, the middle banner acting on the bottom one,
// the size table and the id check.
#include <functional>
#include <nlohmann/json.hpp>

#include "CaseName.h"
#include "ToviAdsFixture.h"

namespace Tovi {

// The adapter's own steps, for the tests.
struct AdMobInternals {
    // Plain forwards to the adapter's own functions, so the three tests that use them check the
    // adapter's code itself and not a copy of its rules.
    static platform::admob::AdSize GetAdSize(AdSize size) { return AdMob::GetAdSize(size); }
    static bool Validate(const std::string& id) { return AdMob::Validate(id); }
    static void Create(const std::vector<AdType>& types) { AdMob::Create(types); }
};

}  // namespace Tovi

namespace {

using namespace toviads;

// Adds nothing to the fixture; the name groups the adapter's tests apart from the size and id
// tests, which need no network.
class AdMobAdapter : public ToviAdsFixture {};

// One row of the table: how long the network has had, the call to make, and what it must answer,
// log and send to the network. Both lists are compared whole and in order, so a surplus line or a
// second show fails the row too.
struct WalkCase {
    const char* name;
    double loadedFor;  // seconds the network had before the call; < 0: AdMob not initialized
    bool logging;
    std::function<bool()> call;
    bool answer;
    Lines lines;
    Lines ads;
    // GoogleTest finds this friend through the argument's type and prints the case's name when a
    // row fails, where it would otherwise dump the object's bytes.
    friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
};

class AdMobWalks : public AdMobAdapter, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(AdMobWalks, AnswerLogAndShowAsTheListSays) {
    const WalkCase& c = GetParam();
    ads::AdSettings settings = quickSettings();
    // The interstitial loads later than the banners, so a row picks its state by time: after 1.1
    // seconds the banners are loaded and the interstitial is not, after 2.1 seconds both are.
    settings.admob.interstitial.delay = 2;
    if (c.loadedFor >= 0) {
        // InitAdMob ends by clearing the log and the ad rows, so the comparisons below see only
        // what the row's call caused.
        InitAdMob(c.loadedFor, settings);
    } else {
        // The networks exist but AdMob is never initialized, so the ad slots stay null as the
        // fixture's constructor left them.
        Networks(settings);
    }
    // Set for every row, because the test content has logging on and the last row needs it off.
    Tovi::Monetization::instance()->showToviLog = c.logging;
    EXPECT_EQ(c.call(), c.answer);
    EXPECT_EQ(log.texts(), c.lines);
    EXPECT_EQ(AdRows(), c.ads);
}

// The order matters: Show and Hide go through the list from the front and stop at the first ad
// that takes the call.
const std::vector<AdType> topAndBottom{AdType::BANNER_TOP, AdType::BANNER_BOTTOM};

// The rows cover a walk that ends at its first ad, one that goes on past an ad not loaded, slots
// that are empty, a type without a case, and the log switch. The answer is true as soon as one ad
// in the list took the call, even if an earlier one failed.
INSTANTIATE_TEST_SUITE_P(
    Table, AdMobWalks,
    ::testing::Values(
        WalkCase{"FirstBannerShownEndsTheBanners",
                 2.1,
                 true,
                 [] { return AdMob::Show(topAndBottom); },
                 true,
                 {"<color=#FF0000>SHOW BANNER_TOP</color>"},
                 {"banner show top"}},
        WalkCase{"InterstitialFirstKeepsTheBannerHidden",
                 2.1,
                 true,
                 [] {
                     // At 2.1 seconds the interstitial is loaded and takes the call, so the walk
                     // ends there and the bottom banner gets no row.
                     return AdMob::Show({AdType::INTERSTITIAL, AdType::BANNER_BOTTOM});
                 },
                 true,
                 {"<color=#FF0000>SHOW INTERSTITIAL</color>"},
                 {"interstitial show"}},
        WalkCase{"UnloadedInterstitialLetsTheBannerShow",
                 1.1,
                 true,
                 [] {
                     // The same list at 1.1 seconds: the interstitial still lacks 0.9 seconds, so
                     // the walk logs it with its unit id and state and goes on to the banner,
                     // whose show makes the answer true.
                     return AdMob::Show({AdType::INTERSTITIAL, AdType::BANNER_BOTTOM});
                 },
                 true,
                 {"INTERSTITIAL wasn't loaded.InterstitialAd(interstitial-unit, loading)",
                  "<color=#FF0000>SHOW BANNER_BOTTOM</color>"},
                 {"banner show bottom"}},
        WalkCase{"ABannerNotLoadedYetIsNotShown",
                 0,
                 true,
                 [] { return AdMob::Show({AdType::BANNER_BOTTOM}); },
                 false,
                 {"BANNER wasn't loaded!\n Show failed."},
                 {}},
        WalkCase{"EmptySlotsBeforeInitialization",
                 -1,
                 true,
                 [] { return AdMob::Show(topAndBottom); },
                 false,
                 {"BANNER wasn't loaded!\n Show failed.", "BANNER wasn't loaded!\n Show failed."},
                 {}},
        WalkCase{"NoInterstitialBeforeInitialization",
                 -1,
                 true,
                 [] { return AdMob::Show({AdType::INTERSTITIAL}); },
                 false,
                 {"INTERSTITIAL wasn't loaded."},
                 {}},
        WalkCase{"UnknownTypesAreSkipped",
                 2.1,
                 true,
                 [] { return AdMob::Show({static_cast<AdType>(7)}); },
                 false,
                 {},
                 {}},
        WalkCase{"HideStopsAtTheFirstBanner",
                 2.1,
                 true,
                 [] {
                     // The bottom banner stands first here, so it alone is hidden; the top one,
                     // though loaded and listed, is not reached.
                     return AdMob::Hide({AdType::BANNER_BOTTOM, AdType::BANNER_TOP});
                 },
                 true,
                 {"<color=#FF0000>HIDE BANNER_BOTTOM</color>"},
                 {"banner hide bottom"}},
        WalkCase{"TheInterstitialCannotBeHidden",
                 2.1,
                 true,
                 [] { return AdMob::Hide({AdType::INTERSTITIAL}); },
                 false,
                 {"Can't hide INTERSTITIAL"},
                 {}},
        WalkCase{"HideOnEmptySlots",
                 -1,
                 true,
                 [] { return AdMob::Hide(topAndBottom); },
                 false,
                 {"BANNER wasn't loaded!\n Hide failed.", "BANNER wasn't loaded!\n Hide failed."},
                 {}},
        WalkCase{
            "NothingIsLoggedWithTheSwitchOff",
            -1,
            false,
            [] {
                // Show answers false on the empty slots, so the right side of the || runs as well
                // and both walks are checked for silence in one row.
                return AdMob::Show({AdType::BANNER_TOP, AdType::INTERSTITIAL}) || AdMob::Hide(topAndBottom);
            },
            false,
            {},
            {}}),
    CaseName{});

// Initializing requests the top and bottom banners, the interstitial and the rewarded video in
// that order, and leaves the centre banner alone.
TEST_F(AdMobAdapter, InitializingCreatesAndLoadsEveryAdAndHidesTheBannersAsTheyLoad) {
    Networks();
    AdMob::instance()->OnInitialized();
    // The log is read before any time has passed, so it holds the requests alone; the loads come
    // with the run below.
    EXPECT_EQ(log.texts(), (Lines{"<color=#0000ffff>----------AdMob---------- Initialized</color>",
                                  "Init admob", red("Request BANNER"), red("Request BANNER"),
                                  red("Request INTERSTITIAL!"), red("Request VIDEO REWARD!")}));
    Run(1);
    // Each banner's hide follows directly on its own load, before the next ad loads, so no two
    // banners are up together while the ads come in.
    EXPECT_EQ(AdRows(),
              (Lines{"banner request top", "banner request bottom", "interstitial request",
                     "rewarded request", "banner loaded top", "banner hide top", "banner loaded bottom",
                     "banner hide bottom", "interstitial loaded", "rewarded loaded"}));
    EXPECT_EQ(engine.FindByPathSuffix("AdMobBannerBottom"), nullptr) << "hidden until asked for";
}

TEST_F(AdMobAdapter, AFailedInitializationKeepsWhatItHadMade) {
    // The fixture has already pointed the resources at its own content. Dropping what is loaded
    // and changing the directory makes the singletons load from a folder that lacks Monetization.
    Resources::Clear();
    Resources::contentDirectory(LUMBRA_TEST_DATA_DIR "/admobonly");
    Networks();
    AdMob::instance()->OnInitialized();
    // The exception is caught inside the start-up and becomes one error line, so it does not reach
    // this test or a caller.
    EXPECT_EQ(log.errors(), Lines{"[AdMob] Some error occured: reference to a missing or destroyed object"})
        << "without Monetization its switch cannot be read";
    // The failure falls between the two banners: the top one was made and stays in its slot, the
    // bottom one was not reached. Nothing is rolled back.
    EXPECT_TRUE(AdMob::bannerTopAd);
    EXPECT_FALSE(AdMob::bannerBottomAd);
}

// From the reward until the close the game stands still; the close loads the next video.
TEST_F(AdMobAdapter, ARewardRunsItsCallbackOnceAndStopsTimeUntilTheVideoCloses) {
    InitAdMob();
    int rewarded = 0;
    ASSERT_TRUE(AdMob::ShowRewardVideo([&rewarded] { ++rewarded; }));
    // The refused call must not put its empty callback in place of the first one, or the count
    // below would stay at 0.
    EXPECT_FALSE(AdMob::ShowRewardVideo([] {})) << "shown, so no longer loaded";
    Run(3.1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(log.texts(), Lines{"Reward user: 10"});
    ClickClose();
    EXPECT_EQ(Time::timeScale(), 1);
    // The close asks for the next video at once. The video is one shared object whose handlers
    // stay subscribed, so they are not added again; a second set would run a reward twice.
    EXPECT_EQ(log.texts(), (Lines{"Reward user: 10", "No need subscribe new event for Reward Video Ads",
                                  red("Request VIDEO REWARD!")}));
    // Gives the video requested at the close time to load, without which the next show would be
    // refused.
    Run(1);
    // The null callback takes the place of the one from the first view. Were that kept, the second
    // reward would raise the count to 2.
    ASSERT_TRUE(AdMob::ShowRewardVideo(nullptr));
    Run(3.1);
    ClickClose();
    EXPECT_EQ(rewarded, 1) << "a video shown without a callback runs none";
}

TEST_F(AdMobAdapter, AClosedInterstitialIsReplacedAndTheOneTimeShowOnLoadHappensOnce) {
    Networks();
    // Must be set before the initialization, since the interstitial's load event reads it.
    AdMob::instance()->showInstertitialOnLoaded = true;
    AdMob::instance()->OnInitialized();
    Run(1);
    const auto first = AdMob::interstitialAd;
    EXPECT_NE(CloseButton(), nullptr) << "shown as soon as it loaded";
    // The first show on load switches the flag off, which is why the replacement loaded below
    // stays hidden.
    EXPECT_FALSE(AdMob::instance()->showInstertitialOnLoaded);
    ClickClose();
    EXPECT_NE(AdMob::interstitialAd, first);
    // Long enough for the replacement to load; with the flag still on it would have opened by now
    // and there would be a close button.
    Run(1.1);
    EXPECT_TRUE(AdMob::interstitialAd->IsLoaded());
    EXPECT_EQ(CloseButton(), nullptr) << "the next one waits to be asked for";
    EXPECT_EQ(std::ranges::count(AdRows(), std::string("interstitial show")), 1);
    // Only the closed interstitial is destroyed; its replacement is still held and loaded.
    EXPECT_EQ(std::ranges::count(AdRows(), std::string("interstitial destroy")), 1);
}

// The middle banner's handlers are the bottom one's: they hide, close and remake the bottom
// banner and leave the middle one be.
class MiddleBanner : public AdMobAdapter, public ::testing::WithParamInterface<bool> {};

TEST_P(MiddleBanner, ItsEventsActOnTheBottomBanner) {
    const bool showBottom = GetParam();
    InitAdMob();
    // The flag is read when the centre banner loads: when off, that load hides the bottom banner;
    // when on, it hides nothing.
    AdMob::instance()->showBannerBottomOnLoaded = showBottom;
    trace.clear();
    // The top and bottom banners exist since InitAdMob, and this call requests the centre one
    // alone.
    AdMob::RequestBanners();
    Run(1);
    const Lines hidden{"banner request center", "banner loaded center", "banner hide bottom"};
    const Lines kept{"banner request center", "banner loaded center"};
    EXPECT_EQ(AdRows(), showBottom ? kept : hidden);
    // Both are noted before the click, to tell afterwards which of the two was replaced.
    const auto bottom = AdMob::bannerBottomAd;
    const auto middle = AdMob::bannerMiddle;
    trace.clear();
    // Opens the ad behind the centre banner, so that the close button clicked next raises that
    // banner's closed event.
    Pointer::Click(*engine.FindByPathSuffix("AdMobBannerCenter"));
    ClickClose();
    // The open and the close belong to the centre banner, while the destroy and the new request go
    // to the bottom one.
    EXPECT_EQ(AdRows(), (Lines{"banner open center", "banner closed center", "banner destroy bottom",
                               "banner request bottom"}));
    EXPECT_NE(AdMob::bannerBottomAd, bottom);
    EXPECT_EQ(AdMob::bannerMiddle, middle);
}

INSTANTIATE_TEST_SUITE_P(BottomShownOnLoad, MiddleBanner, ::testing::Bool());

TEST_F(AdMobAdapter, WithNothingLoadedTheRewardedVideoKeepsTheCallbacksItHad) {
    // With no time to load, the video is requested but not ready.
    InitAdMob(0);
    int kept = 0;
    // Set directly, as if left by an earlier show, so that an overwrite would be noticed.
    AdMob::OnVideoRewarded = [&kept] { ++kept; };
    // The refusal comes before any of the three callbacks is stored.
    EXPECT_FALSE(AdMob::ShowRewardVideo([] {}, [] {}, [] {}));
    AdMob::OnVideoRewarded();
    EXPECT_EQ(kept, 1);
    // The fixture emptied this slot, so it would hold the second callback if the refused call had
    // stored it.
    EXPECT_FALSE(AdMob::OnVideoSkipped);
}

TEST_F(AdMobAdapter, RecreatingDisposesOfTheListedAdsAndLoadsThemAnew) {
    InitAdMob();
    const auto top = AdMob::bannerTopAd;
    // The list's order decides, not the enum's. The type 9 in the middle is passed over without
    // ending the walk, and the bottom banner, not listed, is left as it is.
    Tovi::AdMobInternals::Create({AdType::INTERSTITIAL, static_cast<AdType>(9), AdType::BANNER_TOP});
    // Each ad is destroyed before its successor is requested, one ad after the other.
    EXPECT_EQ(AdRows(), (Lines{"interstitial destroy", "interstitial request", "banner destroy top",
                               "banner request top"}));
    EXPECT_NE(AdMob::bannerTopAd, top);
}

TEST(AdMobSizes, EachSizeIsTheNetworksOwnAndAnythingElseTheSmartBanner) {
    using Size = platform::admob::AdSize;
    // The last two rows are values without an enumerator, one above the range and one below, and
    // both must land on the smart banner.
    const std::vector<std::pair<Tovi::AdSize, Size>> table{
        {Tovi::AdSize::BANNER, Size::Banner},
        {Tovi::AdSize::SMART_BANNER, Size::SmartBanner},
        {Tovi::AdSize::IAB_BANNER, Size::IABBanner},
        {Tovi::AdSize::LEADERBOARD, Size::Leaderboard},
        {Tovi::AdSize::MEDIUM_RECTANGLE, Size::MediumRectangle},
        {static_cast<Tovi::AdSize>(5), Size::SmartBanner},
        {static_cast<Tovi::AdSize>(-1), Size::SmartBanner},
    };
    for (const auto& [size, expected] : table)
        EXPECT_EQ(Tovi::AdMobInternals::GetAdSize(size).name(), expected.name()) << static_cast<int>(size);
}

TEST(AdMobIds, AnIdIsValidWhenEmptyOrFreeOfSpaces) {
    // Only spaces count, wherever they stand: the third id differs from the second by a space in
    // place of the slash. The empty id passes, so a unit that is not configured is no error.
    const std::vector<std::pair<std::string, bool>> table{{"", true},
                                                          {"ca-app-pub-3940256099942544/6300978111", true},
                                                          {"ca-app-pub-3940256099942544 6300978111", false},
                                                          {" ", false},
                                                          {"trailing ", false}};
    for (const auto& [id, valid] : table)
        EXPECT_EQ(Tovi::AdMobInternals::Validate(id), valid) << "'" << id << "'";
}

}  // namespace
