// The initializers and the second network's banner: one of each kind per process across scene
// loads, and the banner routine waiting in game time for the network, then in real time for
// its placement.
#include "Tovi/ads/AdsTypes.h"
#include "Tovi/ads/OrbisBannerAds.h"
#include "ToviAdsFixture.h"
#include "platform/resources/SceneLoader.h"
#include "platform/runtime/src/Components.h"

#include <nlohmann/json.hpp>

namespace {

using namespace toviads;

class Initiators : public ToviAdsFixture {};

TEST_F(Initiators, ALaterScenesCopiesRemoveThemselvesAndTheNetworksStartOnce) {
    RegisterComponents();
    Tovi::RegisterAdsTypes();
    SceneLoader::Install(engine);
    Networks();
    ASSERT_TRUE(engine.scenes().LoadNow("First"));
    Run(0.2);
    ASSERT_TRUE(engine.scenes().LoadNow("Second"));
    Run(0.2);
    for (const char* name : {"AdMobFirst", "OrbisAdsFirst", "OrbisBannerFirst"})
        EXPECT_NE(engine.FindByPathSuffix(name), nullptr) << name << " survives the scene load";
    for (const char* name : {"AdMobSecond", "OrbisAdsSecond", "OrbisBannerSecond"})
        EXPECT_EQ(engine.FindByPathSuffix(name), nullptr) << name << " is a copy";
    const Lines lines = log.texts();
    EXPECT_EQ(std::ranges::count(lines, std::string("Init admob")), 1);
    EXPECT_EQ(std::ranges::count(
                  lines, std::string("<color=#0000ffff>----------OrbisAds---------- Initialized</color>")),
              1);
    EXPECT_EQ(std::ranges::count(AdRows(), std::string("sdk init")), 1);
}

class BannerRoutine : public ToviAdsFixture {
protected:
    OrbisBannerAds& Banner(float bannerDelay) {
        ads::AdSettings settings = quickSettings();
        settings.orbis.initDelay = 0.5f;
        for (ads::OrbisPlacement& p : settings.orbis.placements)
            if (p.id == "banner") p.delay = bannerDelay;
        Networks(settings);
        auto* banner = GameObject::Create("OrbisBanner").AddComponent<OrbisBannerAds>();
        banner->gameIDAndroid = "4912207";
        banner->bannerPosition = orbis::BannerPosition::BOTTOM_CENTER;
        return *banner;
    }
    long Shows() const { return std::ranges::count(AdRows(), std::string("banner show bottom-center")); }
};

// Scaled time stands still at 0, so the wait for the network does too; the wait for the
// placement goes on in real time.
TEST_F(BannerRoutine, WaitsForTheNetworkInGameTimeAndForThePlacementInRealTime) {
    OrbisBannerAds& banner = Banner(6);
    Time::timeScale(0);
    Run(0.1);
    banner.ShowBanner();
    Run(10);
    EXPECT_TRUE(orbis::Advertisement::IsReady("banner"));
    EXPECT_EQ(Shows(), 0) << "still waiting a second of game time";
    Time::timeScale(1);
    Run(1.1);
    EXPECT_EQ(Shows(), 1);

    banner.RequestBanner();
    Time::timeScale(0);
    Run(0.1);
    EXPECT_EQ(Shows(), 2) << "initialized and ready: shown at once";
}

TEST_F(BannerRoutine, RequestsWhileThePlacementIsNotReadyAllShowTheBannerOnceItIs) {
    OrbisBannerAds& banner = Banner(60);
    Run(0.1);
    banner.ShowBanner();
    Run(40);
    banner.ShowBanner();
    Run(19);
    EXPECT_EQ(Shows(), 0);
    Run(2);
    EXPECT_EQ(Shows(), 2);
    EXPECT_NE(engine.FindByPathSuffix("OrbisBanner/Label"), nullptr);
}

}  // namespace
