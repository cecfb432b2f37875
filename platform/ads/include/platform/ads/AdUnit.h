#pragma once
// One ad that a simulated network serves: a banner view, an interstitial, a rewarded video or a
// placement of the second network. The SDK stand-ins own their units and hear back through the
// hooks; the network (AdsModule) drives the unit's state.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace platform::ads {

enum class Format { Banner, Interstitial, Video, Rewarded };

// The screen's height in density-independent pixels as the simulated networks lay their ads
// out: a phone held in landscape.
constexpr float screenHeightDp = 360;

// Where a banner sits, as a point of the screen that is also the banner's own pivot ((0.5, 0) the
// bottom centre), and its size in density-independent pixels; a width of 0 spans the screen.
struct BannerLook {
    Vec2 anchor{0.5f, 0};
    float width = 320;
    float height = 50;
    std::string size = "BANNER";
    std::string position = "bottom";
};

class AdUnit {
public:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Destroyed };

    AdUnit(std::string network, std::string kind, Format format, std::string id)
        : network(std::move(network)), kind(std::move(kind)), format(format), id(std::move(id)) {}
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    const std::string network;  // "AdMob", "Orbis"
    const std::string kind;     // "banner", "interstitial", "rewarded"; a placement's name
    const Format format;
    std::string id;  // unit id or placement
    // What the network calls the id, in the trace and on the ad: "unit" or "placement".
    std::string idName = "unit";
    // The name of a banner's strip over the game; the network's name and "Banner" when empty.
    std::string stripName;
    // Rewarded videos: the network's own reward, when its reward event carries one (an empty
    // type: the finished view is the reward).
    std::string rewardType;
    float rewardAmount = 0;

    State state = State::Idle;
    // The network that made it (0: none); a unit outlives the engine it was made under, and a
    // network never serves another's units.
    std::uint64_t session = 0;
    // Each load or destroy outdates the answers still on their way.
    std::uint64_t ticket = 0;
    bool visible = true;  // banners: drawn once loaded
    BannerLook banner;
    // Rewarded videos: what the view to the end hands out, as the game named it when showing the
    // video ("unlock Midnight Drive"); empty for one that promises nothing.
    std::string reward;

    std::function<void()> onLoaded;
    std::function<void(const std::string& reason)> onFailed;
    std::function<void()> onOpened;
    std::function<void(float amount)> onRewarded;
    // `completed`: a video watched to its end.
    std::function<void(bool completed)> onClosed;

    bool loaded() const { return state == State::Loaded; }
    // Its owner has gone: the network tells it nothing more.
    void Detach() {
        onLoaded = {};
        onFailed = {};
        onOpened = {};
        onRewarded = {};
        onClosed = {};
    }
};

}  // namespace platform::ads
