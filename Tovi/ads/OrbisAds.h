#pragma once
// The second ad network's adapter: the names of its two video placements, and their readiness
// and showing. The network itself is brought up by OrbisBannerAds.
#include <functional>
#include <string>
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
    // The skippable video, when ready.
    static bool ShowVideo();
    // The rewarded video, when ready; its result runs one callback as the video closes.
    // `reward` is what a view to the end hands out, named on the ad.
    static bool ShowRewardVideo(Callback onFinished, Callback onFailed = {}, Callback onSkipped = {},
                                std::string reward = {});
};

}  // namespace Tovi
