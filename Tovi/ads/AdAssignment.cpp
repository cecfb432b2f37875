#include "Tovi/ads/AdAssignment.h"

#include <nlohmann/json.hpp>
#include <string>

#include "Tovi/ads/AdMob.h"
#include "Tovi/ads/OrbisAds.h"
#include "Tovi/ads/OrbisBannerAds.h"
#include "platform/ads/Orbis.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

// Each offered slot goes into the trace ("ad", op "slot"), whether or not an ad shows.

using platform::orbis::Advertisement;

bool AdAssignment::isAds = true;
float AdAssignment::adsFreq = 30.0f;
float AdAssignment::lastAdsTime = 0.0f;

namespace {

const std::string& videoPlacement() {
    static const std::string id(Tovi::OrbisAds::videoPlacementId);
    return id;
}

const std::string& rewardPlacement() {
    static const std::string id(Tovi::OrbisAds::rewardPlacementId);
    return id;
}

bool admobRewardVideoLoaded() {
    return Tovi::AdMob::rewardVideoAds && Tovi::AdMob::rewardVideoAds->IsLoaded();
}

float realClock() {
    return platform::Time::realtimeSinceStartup();
}

}  // namespace

void AdAssignment::ShowAds() {
    platform::Trace::Emit("ad", {{"op", "slot"}, {"type", "interstitial"}});
    if (isAds) TryShowAds();
}

void AdAssignment::TryShowAds() {
    if (realClock() < lastAdsTime + adsFreq) return;
    if (admobRewardVideoLoaded())
        Tovi::AdMob::ShowRewardVideo(nullptr);
    else if (Advertisement::IsReady(videoPlacement()))
        Advertisement::Show(videoPlacement());
    else if (Tovi::AdMob::interstitialAd && Tovi::AdMob::interstitialAd->IsLoaded())
        Tovi::AdMob::interstitialAd->Show();
    else
        return;
    lastAdsTime = realClock();
}

void AdAssignment::ForceShowAds(Callback success, Callback failed) {
    platform::Log::Info("Force show ads!!!!");
    if (Advertisement::IsReady(rewardPlacement())) {
        Advertisement::Show(rewardPlacement(), {[success, failed](platform::orbis::ShowResult result) {
                                if (result == platform::orbis::ShowResult::Finished) {
                                    if (success) success();
                                } else if (failed) {
                                    failed();
                                }
                            }});
    } else if (admobRewardVideoLoaded()) {
        Tovi::AdMob::ShowRewardVideo(success, failed, failed);
    } else {
        platform::Log::Info("===> NO ADS AVAILABLE!");
        return;
    }
    lastAdsTime = realClock();
}

bool AdAssignment::IsRewardAdsAvaiable() {
    return Advertisement::IsReady(rewardPlacement()) || admobRewardVideoLoaded();
}

void AdAssignment::ShowBanner() {
    if (Tovi::AdMob::instance()->bannerBottomAndroid.empty()) {
        if (const platform::Ref<OrbisBannerAds> banner = OrbisBannerAds::instance()) banner->ShowBanner();
    } else {
        Tovi::AdMob::Show({Tovi::AdType::BANNER_BOTTOM});
    }
}
