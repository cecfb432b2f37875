#pragma once
// The simulated networks under the framework's ad adapters: the test content's unit ids
// (tests/data/ads, logging on), the adapters' class-wide state as a fresh launch has it, the log
// kept, and ad rows read back as "kind op" with the banner's position ("banner show bottom").
#include <string>
#include <vector>

#include "Tovi/ads/AdAssignment.h"
#include "Tovi/ads/AdMob.h"
#include "Tovi/ads/AdsTypes.h"
#include "Tovi/ads/Monetization.h"
#include "Tovi/core/LogCapture.h"
#include "platform/ads/AdsFixture.h"
#include "platform/resources/Resources.h"

namespace toviads {

using namespace adstest;
using Tovi::AdMob;
using Tovi::AdType;
using Lines = std::vector<std::string>;

class ToviAdsFixture : public AdsFixture {
protected:
    explicit ToviAdsFixture(const char* content = LUMBRA_TEST_DATA_DIR "/ads") {
        Tovi::RegisterAdsTypes();
        Resources::Clear();
        Resources::contentDirectory(content);
        AdMob::bannerTopAd = AdMob::bannerBottomAd = AdMob::bannerMiddle = nullptr;
        AdMob::interstitialAd = nullptr;
        AdMob::rewardVideoAds = nullptr;
        AdMob::OnVideoRewarded = AdMob::OnVideoSkipped = AdMob::OnVideoCancelled = nullptr;
        const auto video = admob::RewardBasedVideoAd::Instance();
        video->OnAdLoaded.Clear();
        video->OnAdRewarded.Clear();
        video->OnAdClosed.Clear();
        AdAssignment::lastAdsTime = 0;
    }
    ~ToviAdsFixture() override { Resources::Clear(); }

    // The networks, and AdMob initialized on them with every ad loaded after `seconds`.
    void InitAdMob(double seconds = 1.1, ads::AdSettings settings = quickSettings()) {
        Networks(std::move(settings));
        AdMob::instance()->OnInitialized();
        Run(seconds);
        log.clear();
        Forget();
    }
    Lines AdRows() const { return Rows("ad", "network", {"kind", "op", "position"}); }
    static std::string red(const std::string& text) { return "<color=#ff0000ff>" + text + "</color>"; }
    static std::string ff0000(const std::string& text) { return "<color=#FF0000>" + text + "</color>"; }

    tovitest::LogCapture log;
};

}  // namespace toviads
