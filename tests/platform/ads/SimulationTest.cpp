// What the simulated networks share: the viewer who closes ads nobody watches, input kept from
// what an open ad covers, pauses, and the settings with their --ads overrides.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AdsFixture.h"
#include "CaseName.h"
#include "platform/ads/AdMob.h"
#include "platform/core/Script.h"
#include "platform/input/KeyBindings.h"
#include "platform/resources/LoadError.h"
#include "platform/resources/Resources.h"

namespace {

using namespace adstest;
using admob::InterstitialAd;

// Adds the one sequence several tests need: an ad that is loaded, shown and on the screen.
class Simulation : public AdsFixture {
protected:
    // An interstitial open on the screen.
    std::unique_ptr<InterstitialAd> OpenInterstitial() {
        // The order matters: the ad needs time to load before Show, and the last 0.1 s lets the
        // shown ad reach the screen with its close button. The caller owns the ad and keeps it for
        // as long as the test works with it.
        auto ad = std::make_unique<InterstitialAd>("unit");
        ad->LoadAd({});
        Run(1);
        ad->Show();
        Run(0.1);
        return ad;
    }
};

// One row of the table below: who is watching, what is shown, and when the ad should go away by
// itself.
struct ViewerCase {
    const char* name;
    bool headless;  // the run
    bool closeEarly;
    bool video;
    double closedAt;  // seconds after the show; 0: stays open
    friend void PrintTo(const ViewerCase& c, std::ostream* os) { *os << c.name; }
};

class Viewer : public Simulation, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(Viewer, ClosesWhatNobodyWatches) {
    const ViewerCase& c = GetParam();
    ads::AdSettings settings = quickSettings();
    // In order: close ads in a headless run, leave them open in a window, whether to close a video
    // before its end, and wait 1 s before closing.
    settings.viewer = {true, false, c.closeEarly, 1};
    Networks(settings, c.headless);
    const auto video = admob::RewardBasedVideoAd::Instance();
    // Made in both kinds of case but loaded only for the interstitial ones, so a video case has a
    // single ad in play.
    InterstitialAd still("unit");
    if (c.video)
        video->LoadAd({}, "unit");
    else
        still.LoadAd({});
    Run(1);
    c.video ? video->Show() : still.Show();
    const double shown = engine.clock().realtime;
    // Steps until the close button is gone, at most 100 times 0.1 s = 10 s. An ad that should stay
    // open therefore has to last the full 10 s, well past the longest expected close at 4 s.
    for (int frame = 0; frame < 100 && CloseButton(); ++frame) engine.Step(0.1);
    const double open = engine.clock().realtime - shown;
    if (c.closedAt == 0) {
        EXPECT_NE(CloseButton(), nullptr);
    } else {
        // Time is sampled in steps of 0.1 s, so a close may be noticed up to a step late; 0.15
        // allows for that and still tells 1 s from 4 s.
        EXPECT_NEAR(open, c.closedAt, 0.15);
        // Lines without an "op" count as the empty string, so the search passes over them instead
        // of throwing.
        const auto closed =
            std::ranges::find_if(trace, [](const auto& line) { return line.value("op", "") == "closed"; });
        ASSERT_NE(closed, trace.end());
        // The row names who closed the ad, which tells the simulated viewer from a click or a key.
        EXPECT_EQ((*closed)["by"], "viewer");
    }
}

// A video watched to the end lasts its 3 s and the viewer waits 1 s more, hence 3 + 1. Closed
// early, the same video goes after 1 s, just as an interstitial does.
INSTANTIATE_TEST_SUITE_P(Table, Viewer,
                         ::testing::Values(ViewerCase{"InterstitialHeadless", true, false, false, 1},
                                           ViewerCase{"InterstitialInAWindow", false, false, false, 0},
                                           ViewerCase{"VideoWatchedToTheEnd", true, false, true, 3 + 1},
                                           ViewerCase{"VideoClosedEarly", true, true, true, 1}),
                         CaseName{});

// Taps, keys and script clicks aimed at the game stop at the ad; Escape closes it.
TEST_F(Simulation, AnOpenAdKeepsInputFromTheGameBeneath) {
    Networks();
    // D presses Left and Escape presses Right. If a key got past the ad it would show up in clicks
    // under that button's name.
    auto* bindings = canvas->gameObject().AddComponent<KeyBindings>();
    bindings->bindings(
        {{*KeyCode::Named("D"), &left->gameObject()}, {*KeyCode::Named("Escape"), &right->gameObject()}});
    const auto ad = OpenInterstitial();
    ASSERT_NE(CloseButton(), nullptr);

    // The same button is tried in three ways: by its place on the screen, by its bound key and by
    // its path from a script. The check on clicks covers all of them; the one on seen also rules
    // out a press that never became a click.
    input->Tap(onLeft.x, onLeft.y);
    input->Key("D");
    Script script = Script::Parse("0 click Canvas/Left\n", "blocked.script");
    script.RunDue(engine, input);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(left->seen.empty()) << "not even pressed";

    input->Key("Escape");
    EXPECT_EQ(CloseButton(), nullptr) << "the back key closes the ad, not the game's screen";
    EXPECT_TRUE(clicks.empty());
    // With the ad gone the same key works again, so the binding was sound all along and only the
    // ad had held it back.
    input->Key("D");
    EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
}

TEST_F(Simulation, APauseHoldsTheNetworksAnswers) {
    Networks();
    InterstitialAd ad("unit");
    ad.LoadAd({});
    // Only time outside the pause counts: 0.5 + 0.4 = 0.9 s is too early for the answer, and 0.2 s
    // more makes 1.1 s, which is enough. Had the 5 s of pause counted, the ad would already be
    // loaded at the first check.
    Run(0.5);
    engine.SendApplicationPause(true);
    Run(5);
    engine.SendApplicationPause(false);
    Run(0.4);
    EXPECT_FALSE(ad.IsLoaded());
    Run(0.2);
    EXPECT_TRUE(ad.IsLoaded());
}

// A comma-separated override string and a predicate on the settings that result from it.
struct OverrideCase {
    const char* items;
    std::function<bool(const ads::AdSettings&)> holds;
};

TEST(AdSettings, OverridesSetWhatTheyName) {
    // Items apply from left to right, so "off,on" ends up online. A bare fill or delay reaches
    // both networks, a network's name narrows it to that network, and a kind or placement narrows
    // it further. The narrow cases also look at a neighbour, which must keep its default fill of 1
    // or delay of 2.
    const std::vector<OverrideCase> cases{
        {"off", [](const auto& s) { return !s.online; }},
        {"off,on", [](const auto& s) { return s.online; }},
        {"fill=0.5,delay=2",
         [](const auto& s) {
             return s.admob.banner.fill == 0.5f && s.admob.rewarded.delay == 2 &&
                    s.orbis.placement("video")->fill == 0.5f && s.orbis.placement("banner")->delay == 2;
         }},
        {"admob.fill=0",
         [](const auto& s) {
             return s.admob.interstitial.fill == 0 && s.orbis.placement("video")->fill == 1;
         }},
        {"orbis.rewardedVideo.delay=7",
         [](const auto& s) {
             return s.orbis.placement("rewardedVideo")->delay == 7 && s.orbis.placement("video")->delay == 2;
         }},
        {"admob.rewarded.fill=0.25",
         [](const auto& s) { return s.admob.rewarded.fill == 0.25f && s.admob.banner.fill == 1; }},
        {"orbis.init=3,video=20,close=0",
         [](const auto& s) {
             return s.orbis.initDelay == 3 && s.videoSeconds == 20 && s.viewer.closeAfter == 0;
         }},
        {"viewer=on,early=on",
         [](const auto& s) { return s.viewer.headless && s.viewer.window && s.viewer.closeEarly; }},
        {"viewer=off", [](const auto& s) { return !s.viewer.headless && !s.viewer.window; }},
        {"viewer=headless", [](const auto& s) { return s.viewer.headless && !s.viewer.window; }},
    };
    for (const OverrideCase& c : cases) {
        // Fresh defaults for each case, so that no override leaks into the next one.
        ads::AdSettings settings;
        settings.Override(c.items);
        EXPECT_TRUE(c.holds(settings)) << c.items;
    }
}

TEST(AdSettings, ABadOverrideSaysWhichItemIsWrong) {
    // Each message quotes the whole item and then the part that is wrong. A target is what stands
    // before the last dot, so 'admob.video.fill' complains about 'admob.video'. The comma at the
    // end of "fill=1," leaves an empty second item, which is refused as well.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"fill=1.5", "'fill=1.5': '1.5' is not a share between 0 and 1"},
        {"delay=-1", "'delay=-1': '-1' is not a number of seconds of 0 or more"},
        {"admob.video.fill=1", "'admob.video.fill=1': no network or kind of ad is named 'admob.video'"},
        {"unity.fill=1", "'unity.fill=1': no network or kind of ad is named 'unity'"},
        {"loud", "'loud' is not off, on or NAME=VALUE"},
        {"speed=2", "'speed=2': no setting is named 'speed'"},
        {"early=maybe", "'early=maybe': 'maybe' is not on or off"},
        {"video=0", "'video=0': a video lasts longer than 0 s"},
        {"fill=1,", "'' is not off, on or NAME=VALUE"},
    };
    for (const auto& [items, message] : cases) {
        ads::AdSettings settings;
        try {
            // Any exception other than invalid_argument escapes the handler and fails the test, so
            // the type is checked along with the text.
            settings.Override(items);
            ADD_FAILURE() << items << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(AdSettings, AnAssetWithValuesOutOfRangeStopsTheLoadNamingTheField) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("lumbra-ads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "resources");
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before anything loads it.
    std::ofstream(dir / "resources" / "AdSimulation.json")
        << R"({"orbis": {"placements": [{"id": "video", "format": "video"}, {"id": "x", "format": "popup"}]}})";
    Resources::Clear();
    Resources::contentDirectory(dir);
    try {
        ads::AdSettings::Load();
        ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
        // Placements are counted from 0: the first is valid, so the error has to name index 1, the
        // one with 'popup'.
        EXPECT_EQ(std::string(e.what()),
                  (dir / "resources" / "AdSimulation.json").string() +
                      ": AdSimulation.orbis.placements[1].format: 'popup' is not banner, "
                      "video or rewarded");
    }
    // The content directory is set to the same path again below, but the path no longer exists, so
    // this load finds no asset and has to fall back on the defaults.
    std::filesystem::remove_all(dir);
    Resources::Clear();
    Resources::contentDirectory(dir);
    EXPECT_TRUE(ads::AdSettings::Load().online) << "no asset: the defaults";
}

}  // namespace
