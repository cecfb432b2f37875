/*
 * Turns each ad query or request into a walk over one of the settings asset's two network lists.
 * The walk hands each network to a predicate that either asks about an ad or actually tries to
 * show or hide one, and it ends at the first true. Queries call firstAccepting directly and stay
 * silent, while requests go through request(), which adds the log line. The lists are read from
 * the asset on every call, so a changed order applies to the next one.
 */
#include "Tovi/ads/Monetization.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Tovi/ads/AdMob.h"
#include "Tovi/ads/OrbisAds.h"
#include "platform/core/Log.h"

namespace Tovi {
namespace {

using AdNetwork = Monetization::AdNetwork;

// The first network of `list` that `accepts`; values that name no network are passed over.
template <class F>
std::optional<AdNetwork> firstAccepting(const std::vector<AdNetwork>& list, F&& accepts) {
    for (AdNetwork network : list) {
        // The predicates below treat whatever is not Orbis as Admob, so a stray value from the
        // asset must be dropped before it reaches them.
        if (network != AdNetwork::Orbis && network != AdNetwork::Admob) continue;
        if (accepts(network)) return network;
    }
    return std::nullopt;
}

// A request's walk with its success and failure lines.
template <class F>
bool request(const std::vector<AdNetwork>& list, std::string_view success, std::string_view failure,
             F&& accepts) {
    // For a request the predicate is the action itself: once this yields a network, the ad call
    // has been made and must not be repeated. With the default {Orbis, Admob},
    // OrbisAds::ShowVideo() gives false, so Admob is tried next, and if it accepts, the line ends
    // in "Admob".
    if (const std::optional<AdNetwork> network = firstAccepting(list, accepts)) {
        if (Monetization::logging())
            platform::Log::Info(std::string(success) + std::string(ToString(*network)));
        return true;
    }
    if (Monetization::logging()) platform::Log::Info(failure);
    return false;
}

bool admobInterstitialLoaded() {
    // The pointer is tested first, so having no ad object counts as not loaded.
    return AdMob::interstitialAd && AdMob::interstitialAd->IsLoaded();
}

bool admobRewardVideoLoaded() {
    return AdMob::rewardVideoAds && AdMob::rewardVideoAds->IsLoaded();
}

}  // namespace

std::string_view ToString(Monetization::AdNetwork network) {
    // Any value other than Orbis reads as "Admob"; request() passes only the two real networks.
    return network == AdNetwork::Orbis ? "Orbis" : "Admob";
}

bool Monetization::logging() {
    return instance()->showToviLog;
}

bool Monetization::isInterstitialAvaiable() {
    return firstAccepting(instance()->networks,
                          [](AdNetwork network) {
                              return network == AdNetwork::Orbis ? OrbisAds::isVideoAvaiable()
                                                                 : admobInterstitialLoaded();
                          })
        .has_value();
}

bool Monetization::isRewardVideoAvaiable() {
    return firstAccepting(instance()->rewardedNetWorks,
                          [](AdNetwork network) {
                              return network == AdNetwork::Orbis ? OrbisAds::isRewardVideoAvaiable()
                                                                 : admobRewardVideoLoaded();
                          })
        .has_value();
}

bool Monetization::Show(const std::vector<AdType>& types) {
    return request(instance()->networks, "Call [Show(params AdType[] types)] successful with network: ",
                   "No network match with result: Show(params AdType[] types)", [&](AdNetwork network) {
                       if (network == AdNetwork::Admob) return AdMob::Show(types);
                       // This network has only a full-screen video to offer here, so it is tried
                       // only when INTERSTITIAL is among the types; a list without it goes
                       // straight to the next network.
                       return std::ranges::find(types, AdType::INTERSTITIAL) != types.end() &&
                              OrbisAds::ShowVideo();
                   });
}

void Monetization::Hide(const std::vector<AdType>& types) {
    // Orbis declines here, so the walk moves past it. The result is dropped, leaving the log line
    // as the only sign of whether anything was hidden.
    request(instance()->networks, "Call [Hide(params AdType[] types)] successful with network: ",
            "No network match with result: [Hide(params AdType[] types)]",
            [&](AdNetwork network) { return network == AdNetwork::Admob && AdMob::Hide(types); });
}

bool Monetization::ShowVideo() {
    return request(instance()->networks, "Call [ShowVideo()] successful with network: ",
                   "No network match with result: [ShowVideo()]", [](AdNetwork network) {
                       return network == AdNetwork::Orbis ? OrbisAds::ShowVideo()
                                                          : AdMob::Show({AdType::INTERSTITIAL});
                   });
}

bool Monetization::ShowRewardVideo(Callback onCompleted, Callback onSkipped, Callback onCancelled) {
    // The callbacks are handed on without being moved, so a network that declines leaves them
    // intact for the next. Capturing by reference is enough because the walk ends before this call
    // returns.
    return request(instance()->rewardedNetWorks, "Call [ShowRewardVideo()] successful with network: ",
                   "No network match with result: [ShowRewardVideo()]", [&](AdNetwork network) {
                       return network == AdNetwork::Orbis
                                  ? OrbisAds::ShowRewardVideo(onCompleted, onSkipped, onCancelled)
                                  : AdMob::ShowRewardVideo(onCompleted, onSkipped, onCancelled);
                   });
}

}  // namespace Tovi
