#pragma once
// The ad networks the game knows, one row each: the value that names it in Monetization's lists,
// its name in the log, and its adapter. A network is used only while Monetization's lists name
// it: `networks` for banners and interstitial slots, `rewardedNetWorks` for rewarded videos.
#include <span>
#include <string_view>

#include "Tovi/ads/AdNetworkAdapter.h"
#include "Tovi/ads/Monetization.h"

namespace Tovi {

struct AdNetworkRow {
    Monetization::AdNetwork network;
    std::string_view name;
    AdNetworkAdapter& adapter;
};

class AdNetworks {
public:
    using AdNetwork = Monetization::AdNetwork;
    using FullScreen = AdNetworkAdapter::FullScreen;

    // One network's full-screen ad, as a place in an order of preference.
    struct Offer {
        AdNetwork network;
        FullScreen kind;
    };

    static std::span<const AdNetworkRow> rows();
    // The row of `network`; nullptr for a value that names none.
    static const AdNetworkRow* Find(AdNetwork network);
    // The adapter of `network` when `list` names it and the table knows it, else nullptr.
    static AdNetworkAdapter* Listed(AdNetwork network, const std::vector<AdNetwork>& list);
};

}  // namespace Tovi
