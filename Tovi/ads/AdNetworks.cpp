/*
 * Puts two ad networks behind one adapter interface and finds them by enum value. The two adapters
 * hold no state of their own: they pass requests on to AdMob, OrbisAds and the OrbisBannerAds
 * component, and a false answer lets the caller move on to another network. Callers take a row
 * from Find, or an adapter from Listed when a list must also name the network.
 */
#include "Tovi/ads/AdNetworks.h"

#include <algorithm>

#include "Tovi/ads/AdMob.h"
#include "Tovi/ads/OrbisAds.h"
#include "Tovi/ads/OrbisBannerAds.h"

namespace Tovi {
namespace {

using FullScreen = AdNetworkAdapter::FullScreen;

class AdMobNetwork final : public AdNetworkAdapter {
public:
    bool IsReady(FullScreen kind) const override {
        // Either ad pointer may be null, so it is tested before IsLoaded() is asked.
        if (kind == FullScreen::Rewarded) return AdMob::rewardVideoAds && AdMob::rewardVideoAds->IsLoaded();
        return AdMob::interstitialAd && AdMob::interstitialAd->IsLoaded();
    }
    bool Show(FullScreen kind, Viewing viewing) override {
        // The three callbacks share one type, so a swapped order would still compile: AdMob takes
        // skipped before failed, OrbisAds failed before skipped.
        if (kind == FullScreen::Rewarded)
            return AdMob::ShowRewardVideo(std::move(viewing.completed), std::move(viewing.skipped),
                                          std::move(viewing.failed), std::move(viewing.reward));
        // Also rules out a null interstitialAd, which the next line dereferences.
        if (!IsReady(kind)) return false;
        AdMob::interstitialAd->Show();
        return true;
    }
    bool Show(const std::vector<AdType>& types) override { return AdMob::Show(types); }
    bool Hide(const std::vector<AdType>& types) override { return AdMob::Hide(types); }
    bool OffersBanner() const override { return !AdMob::instance()->bannerBottomAndroid.empty(); }
    void ShowBanner() override { AdMob::Show({AdType::BANNER_BOTTOM}); }
    void HideBanner() override { AdMob::Hide({AdType::BANNER_BOTTOM}); }
    float BottomBannerShare() const override { return AdMob::BottomBannerShare(); }
};

// Its interstitial is the skippable "video" placement.
class OrbisNetwork final : public AdNetworkAdapter {
public:
    bool IsReady(FullScreen kind) const override {
        return kind == FullScreen::Rewarded ? OrbisAds::isRewardVideoAvaiable() : OrbisAds::isVideoAvaiable();
    }
    bool Show(FullScreen kind, Viewing viewing) override {
        if (kind == FullScreen::Rewarded)
            return OrbisAds::ShowRewardVideo(std::move(viewing.completed), std::move(viewing.failed),
                                             std::move(viewing.skipped), std::move(viewing.reward));
        return OrbisAds::ShowVideo();
    }
    bool Show(const std::vector<AdType>& types) override {
        // Only INTERSTITIAL counts here: {BANNER_BOTTOM} returns false without asking for a video,
        // and {BANNER_BOTTOM, INTERSTITIAL} shows the video but no banner.
        return std::ranges::find(types, AdType::INTERSTITIAL) != types.end() && OrbisAds::ShowVideo();
    }
    bool Hide(const std::vector<AdType>&) override { return false; }
    bool OffersBanner() const override { return true; }
    void ShowBanner() override {
        // The instance is null until the component has woken; the request is then dropped, not
        // kept for later.
        if (const platform::Ref<OrbisBannerAds> banner = OrbisBannerAds::instance()) banner->ShowBanner();
    }
    void HideBanner() override {
        if (const platform::Ref<OrbisBannerAds> banner = OrbisBannerAds::instance()) banner->HideBanner();
    }
    float BottomBannerShare() const override {
        const platform::Ref<OrbisBannerAds>& banner = OrbisBannerAds::instance();
        return banner ? banner->BottomShare() : 0;
    }
};

// The rows refer to these two objects, which live as long as the process, so pointers handed out
// by Find and Listed stay valid.
AdMobNetwork admob;
OrbisNetwork orbis;

// Row order sets no preference; that comes from the lists in Monetization.
const AdNetworkRow table[] = {
    {Monetization::AdNetwork::Orbis, "Orbis", orbis},
    {Monetization::AdNetwork::Admob, "Admob", admob},
};

}  // namespace

std::span<const AdNetworkRow> AdNetworks::rows() {
    return table;
}

const AdNetworkRow* AdNetworks::Find(AdNetwork network) {
    const auto it = std::ranges::find(table, network, &AdNetworkRow::network);
    return it == std::end(table) ? nullptr : &*it;
}

AdNetworkAdapter* AdNetworks::Listed(AdNetwork network, const std::vector<AdNetwork>& list) {
    const AdNetworkRow* row = Find(network);
    return row && std::ranges::find(list, network) != list.end() ? &row->adapter : nullptr;
}

}  // namespace Tovi
