/*
 * Chooses the network for an ad request by walking a fixed preference table and taking the first
 * entry that is both listed and ready. ShowAds passes the isAds switch and then the time gate in
 * TryShowAds; ForceShowAds skips both but restarts the same clock, so a rewarded video also delays
 * the next paced slot. Showing a banner picks one network, while hiding and measuring go through
 * all rows of AdNetworks.
 */
#include "Tovi/ads/AdAssignment.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Tovi/ads/AdNetworks.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

// Each offered slot goes into the trace ("ad", op "slot"), whether or not an ad shows.

using Tovi::AdNetworkAdapter;
using Tovi::AdNetworks;
using Tovi::Monetization;
using AdNetwork = Monetization::AdNetwork;
using FullScreen = AdNetworkAdapter::FullScreen;

bool AdAssignment::isAds = true;
float AdAssignment::adsFreq = 30.0f;
float AdAssignment::lastAdsTime = 0.0f;

namespace {

// The orders of preference.
constexpr AdNetworks::Offer pacedSlot[] = {{AdNetwork::Admob, FullScreen::Rewarded},
                                           {AdNetwork::Orbis, FullScreen::Interstitial},
                                           {AdNetwork::Admob, FullScreen::Interstitial}};
constexpr AdNetworks::Offer unlock[] = {{AdNetwork::Orbis, FullScreen::Rewarded},
                                        {AdNetwork::Admob, FullScreen::Rewarded}};
constexpr AdNetwork banner[] = {AdNetwork::Admob, AdNetwork::Orbis};

// The first offer whose network `list` names and whose ad is ready.
template <size_t N>
std::pair<AdNetworkAdapter*, FullScreen> firstReady(const AdNetworks::Offer (&offers)[N],
                                                    const std::vector<AdNetwork>& list) {
    for (const AdNetworks::Offer& offer : offers)
        if (AdNetworkAdapter* network = AdNetworks::Listed(offer.network, list);
            network && network->IsReady(offer.kind))
            return {network, offer.kind};
    // A null network means nothing is ready; the kind beside it is a filler, so callers must test
    // the pointer first.
    return {nullptr, FullScreen::Interstitial};
}

AdNetworkAdapter* bannerNetwork() {
    for (AdNetwork network : banner)
        if (AdNetworkAdapter* adapter = AdNetworks::Listed(network, Monetization::instance()->networks);
            adapter && adapter->OffersBanner())
            return adapter;
    return nullptr;
}

float realClock() {
    return platform::Time::realtimeSinceStartup();
}

}  // namespace

void AdAssignment::ShowAds() {
    if (platform::Trace::enabled()) platform::Trace::Emit("ad", {{"op", "slot"}, {"type", "interstitial"}});
    if (isAds) TryShowAds();
}

void AdAssignment::TryShowAds() {
    // With adsFreq at 30 and the last ad at 50 seconds, a call at 79 returns here and a call at 80
    // goes on.
    if (realClock() < lastAdsTime + adsFreq) return;
    const auto [network, kind] = firstReady(pacedSlot, Monetization::instance()->networks);
    // A refused Show leaves lastAdsTime as it was, so the next slot can try again without a new
    // wait.
    if (!network || !network->Show(kind, {})) return;
    lastAdsTime = realClock();
}

bool AdAssignment::ForceShowAds(Callback success, Callback failed, std::string reward) {
    platform::Log::Info("Force show ads!!!!");
    const auto [network, kind] = firstReady(unlock, Monetization::instance()->rewardedNetWorks);
    if (!network || !network->Show(kind, {success, failed, failed, std::move(reward)})) {
        platform::Log::Info("===> NO ADS AVAILABLE!");
        return false;
    }
    lastAdsTime = realClock();
    return true;
}

bool AdAssignment::IsRewardAdsAvaiable() {
    return firstReady(unlock, Monetization::instance()->rewardedNetWorks).first != nullptr;
}

void AdAssignment::ShowBanner() {
    if (AdNetworkAdapter* network = bannerNetwork()) network->ShowBanner();
}

float AdAssignment::BottomBannerShare() {
    float share = 0;
    // The shares are compared, not added: 0.08 and 0.05 give 0.08.
    for (const Tovi::AdNetworkRow& row : AdNetworks::rows()) share = std::max(share, row.adapter.BottomBannerShare());
    return share;
}

void AdAssignment::HideBanner() {
    // The network that showed the banner is not recorded here, so each one is told to hide.
    for (const Tovi::AdNetworkRow& row : AdNetworks::rows()) row.adapter.HideBanner();
}
