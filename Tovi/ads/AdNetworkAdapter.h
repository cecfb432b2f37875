#pragma once
// What the game's ad requests ask of one ad network. Each network has one adapter and one row
// in the table of AdNetworks.h; the requests never ask which network they talk to.
#include <functional>
#include <string>
#include <vector>

#include "Tovi/ads/AdType.h"

namespace Tovi {

class AdNetworkAdapter {
public:
    using Callback = std::function<void()>;

    enum class FullScreen { Interstitial, Rewarded };

    // A full-screen ad's callbacks (each may be absent) and what a video watched to the end
    // hands out, named on the ad ("unlock Midnight Drive"); without one the ad promises nothing.
    struct Viewing {
        Callback completed;  // watched to the end
        Callback skipped;    // closed before the end
        Callback failed;     // could not play
        std::string reward;
    };

    virtual ~AdNetworkAdapter() = default;

    virtual bool IsReady(FullScreen kind) const = 0;
    // Shows the ad if it is ready; false, keeping nothing, otherwise. Only rewarded ads run the
    // callbacks, later, as the network reports.
    virtual bool Show(FullScreen kind, Viewing viewing) = 0;
    // The facade's requests by ad type; true if some ad was shown or hidden.
    virtual bool Show(const std::vector<AdType>& types) = 0;
    virtual bool Hide(const std::vector<AdType>& types) = 0;
    // The rounds' bottom banner: whether this network has one, and asking for it or hiding it.
    virtual bool OffersBanner() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // The share of the screen's height that its banner covers at the bottom; 0 while none shows.
    virtual float BottomBannerShare() const = 0;
};

}  // namespace Tovi
