/*
 * Turns each ad request into a walk over one of the configured network lists. The availability
 * checks use firstAccepting directly and log nothing, while the show and hide requests go through
 * request, which adds the log lines. For those the accepting call is itself the action, so the
 * walk must end at the first true or a second network would act as well.
 */
#include "Tovi/ads/Monetization.h"

#include <optional>
#include <string>

#include "Tovi/ads/AdNetworks.h"
#include "platform/core/Log.h"

namespace Tovi {
namespace {

using AdNetwork = Monetization::AdNetwork;
using FullScreen = AdNetworkAdapter::FullScreen;

// The first row of `list` whose adapter `accepts`; values the table does not know are passed
// over.
template <class F>
const AdNetworkRow* firstAccepting(const std::vector<AdNetwork>& list, F&& accepts) {
    // With {Orbis, Admob}, if Orbis refuses, Admob is asked and its row returned; an empty list
    // gives nullptr.
    for (AdNetwork network : list)
        if (const AdNetworkRow* row = AdNetworks::Find(network); row && accepts(row->adapter)) return row;
    return nullptr;
}

// A request's walk with its success and failure lines.
template <class F>
bool request(const std::vector<AdNetwork>& list, std::string_view success, std::string_view failure,
             F&& accepts) {
    // A row here means that its network has already acted; only the logging is left.
    if (const AdNetworkRow* row = firstAccepting(list, accepts)) {
        if (Monetization::logging()) platform::Log::Info(std::string(success) + std::string(row->name));
        return true;
    }
    if (Monetization::logging()) platform::Log::Info(failure);
    return false;
}

}  // namespace

std::string_view ToString(Monetization::AdNetwork network) {
    const AdNetworkRow* row = AdNetworks::Find(network);
    return row ? row->name : std::string_view();
}

bool Monetization::logging() {
    return instance()->showToviLog;
}

bool Monetization::isInterstitialAvaiable() {
    return firstAccepting(instance()->networks,
                          [](AdNetworkAdapter& network) { return network.IsReady(FullScreen::Interstitial); });
}

bool Monetization::isRewardVideoAvaiable() {
    return firstAccepting(instance()->rewardedNetWorks,
                          [](AdNetworkAdapter& network) { return network.IsReady(FullScreen::Rewarded); });
}

bool Monetization::Show(const std::vector<AdType>& types) {
    return request(instance()->networks, "Call [Show(params AdType[] types)] successful with network: ",
                   "No network match with result: Show(params AdType[] types)",
                   [&](AdNetworkAdapter& network) { return network.Show(types); });
}

void Monetization::Hide(const std::vector<AdType>& types) {
    // Orbis answers false to every hide, so with the default order the walk goes on to Admob.
    request(instance()->networks, "Call [Hide(params AdType[] types)] successful with network: ",
            "No network match with result: [Hide(params AdType[] types)]",
            [&](AdNetworkAdapter& network) { return network.Hide(types); });
}

bool Monetization::ShowVideo() {
    return request(instance()->networks, "Call [ShowVideo()] successful with network: ",
                   "No network match with result: [ShowVideo()]",
                   [](AdNetworkAdapter& network) { return network.Show(FullScreen::Interstitial, {}); });
}

bool Monetization::ShowRewardVideo(Callback onCompleted, Callback onSkipped, Callback onCancelled) {
    return request(instance()->rewardedNetWorks, "Call [ShowRewardVideo()] successful with network: ",
                   "No network match with result: [ShowRewardVideo()]", [&](AdNetworkAdapter& network) {
                       // The callbacks are copied, not moved, because this lambda runs again for
                       // the next network when one refuses; moved ones could reach it empty.
                       // onCancelled takes the place of the failed callback.
                       return network.Show(FullScreen::Rewarded, {onCompleted, onSkipped, onCancelled, {}});
                   });
}

}  // namespace Tovi
