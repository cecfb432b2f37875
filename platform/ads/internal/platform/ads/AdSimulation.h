#pragma once
// How the simulated ad networks behave: whether there is a network at all, how long each kind of
// ad takes to load and how often a request is filled, how long a video runs, and the simulated
// viewer who closes ads in runs that nobody watches. Authored as the configuration asset
// "AdSimulation" (content/resources/AdSimulation.json); every field may be left out.
//
// The command line overrides it with --ads, a comma-separated list:
//   off | on                       no network at all / the network back
//   [NETWORK.][KIND.]delay=S       load delay in seconds: every kind, one network's or one kind's
//   [NETWORK.][KIND.]fill=F        share of requests filled, 0..1
//   orbis.init=S                   seconds the second network takes to initialize
//   video=S                        length of a video ad
//   viewer=on|off|headless         who closes ads: the simulated viewer always, never, or only
//                                  in headless runs
//   early=on|off                   the viewer closes videos before their end
//   close=S                        seconds the viewer looks at an ad before closing it
// NETWORK is admob (KIND banner, interstitial, rewarded) or orbis (KIND a placement: banner,
// video, rewardedVideo), e.g. --ads fill=0.5,delay=2 or --ads admob.rewarded.fill=0,early=on.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Fields.h"
#include "platform/resources/Asset.h"

namespace platform::ads {

// One kind of ad's loading: the answer comes `delay` seconds of real time after the request,
// filled with the chance `fill`.
struct AdLoad {
    float delay = 2;
    float fill = 1;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("delay", &AdLoad::delay), field("fill", &AdLoad::fill));
    }
};

struct AdMobSimulation {
    AdLoad banner{1.5f, 1};
    AdLoad interstitial{2.5f, 1};
    AdLoad rewarded{3, 1};
    std::string rewardType = "coins";
    float rewardAmount = 10;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(
            field("banner", &AdMobSimulation::banner), field("interstitial", &AdMobSimulation::interstitial),
            field("rewarded", &AdMobSimulation::rewarded), field("rewardType", &AdMobSimulation::rewardType),
            field("rewardAmount", &AdMobSimulation::rewardAmount));
    }
};

// A placement of the second network. `format` is "banner", "video" (skippable, used as an
// interstitial) or "rewarded".
struct OrbisPlacement {
    std::string id;
    std::string format;
    float delay = 2;
    float fill = 1;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("id", &OrbisPlacement::id), field("format", &OrbisPlacement::format),
                      field("delay", &OrbisPlacement::delay), field("fill", &OrbisPlacement::fill));
    }
};

struct OrbisSimulation {
    float initDelay = 1;
    // The network fetches an unfilled placement again after this many seconds.
    float retryDelay = 30;
    std::vector<OrbisPlacement> placements{
        {"video", "video", 2, 1}, {"rewardedVideo", "rewarded", 3, 1}, {"banner", "banner", 1.5f, 1}};

    const OrbisPlacement* placement(std::string_view id) const;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("initDelay", &OrbisSimulation::initDelay),
                      field("retryDelay", &OrbisSimulation::retryDelay),
                      field("placements", &OrbisSimulation::placements));
    }
};

struct ViewerSimulation {
    bool headless = true;  // closes ads in headless runs
    bool window = false;   // closes ads in a window too, where the player otherwise does
    bool closeEarly = false;
    float closeAfter = 1.5f;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("headless", &ViewerSimulation::headless),
                      field("window", &ViewerSimulation::window),
                      field("closeEarly", &ViewerSimulation::closeEarly),
                      field("closeAfter", &ViewerSimulation::closeAfter));
    }
};

struct AdSettings {
    bool online = true;
    AdMobSimulation admob;
    OrbisSimulation orbis;
    float videoSeconds = 15;
    ViewerSimulation viewer;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("online", &AdSettings::online), field("admob", &AdSettings::admob),
                      field("orbis", &AdSettings::orbis), field("videoSeconds", &AdSettings::videoSeconds),
                      field("viewer", &AdSettings::viewer));
    }

    // What is wrong with the values ("orbis.placements[1].fill: 1.5 is not between 0 and 1"),
    // or empty.
    std::string Problem() const;
    // Applies --ads; throws std::invalid_argument saying which item is wrong.
    void Override(std::string_view items);

    // The asset of the content directory, or the defaults without one; throws LoadError when the
    // file is broken or its values are out of range.
    static AdSettings Load();
};

// The settings as a configuration asset.
class AdSimulation : public Asset, public AdSettings {};

}  // namespace platform::ads
