#pragma once
// The monetization settings: whether the ad lines are logged, and the networks in their order of
// preference for banners and interstitials and for rewarded videos. Its requests try the
// networks of a list in order and stop at the first that accepts; values that name no network
// of AdNetworks' table are skipped. True means some network accepted.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "Tovi/ads/AdType.h"
#include "Tovi/core/ScriptableSingleton.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

class Monetization : public ScriptableSingleton<Monetization> {
public:
    enum class AdNetwork : std::int32_t { Orbis = 0, Admob = 1 };
    using Callback = std::function<void()>;

    bool showToviLog = false;
    std::vector<AdNetwork> networks{AdNetwork::Orbis, AdNetwork::Admob};
    std::vector<AdNetwork> rewardedNetWorks{AdNetwork::Orbis, AdNetwork::Admob};

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("showToviLog", &Monetization::showToviLog),
                      field("networks", &Monetization::networks),
                      field("rewardedNetWorks", &Monetization::rewardedNetWorks));
    }

    static bool isInterstitialAvaiable();
    static bool isRewardVideoAvaiable();
    static bool Show(const std::vector<AdType>& types);
    static void Hide(const std::vector<AdType>& types);
    static bool ShowVideo();
    static bool ShowRewardVideo(Callback onCompleted, Callback onSkipped = {}, Callback onCancelled = {});

    // Whether the facade and the AdMob adapter write their lines.
    static bool logging();
};

// "Orbis", "Admob"; empty for a value that names no network.
std::string_view ToString(Monetization::AdNetwork network);

}  // namespace Tovi
