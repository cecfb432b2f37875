#pragma once
// The second ad network's entry among Monetization's networks, and the names of its two video
// placements. Its own requests find nothing and show nothing: the game shows those placements
// through AdAssignment, straight from the network.
#include <functional>
#include <string_view>

#include "Tovi/core/ScriptableSingleton.h"

namespace Tovi {

class OrbisAds : public ScriptableSingleton<OrbisAds> {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view rewardPlacementId = "rewardedVideo";
    static constexpr std::string_view videoPlacementId = "video";

    static bool isRewardVideoAvaiable();
    static bool isVideoAvaiable();
    static bool ShowVideo();
    static bool ShowRewardVideo(Callback onFinished, Callback onFailed = {}, Callback onSkipped = {});
};

}  // namespace Tovi
