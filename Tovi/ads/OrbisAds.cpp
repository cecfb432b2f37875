/*
 * Shows the network's two video placements by name. Both show methods check readiness first and
 * return false without starting anything, so a refused request never runs its callbacks.
 */
#include "Tovi/ads/OrbisAds.h"

#include "platform/ads/Orbis.h"

namespace Tovi {
namespace {

using platform::orbis::Advertisement;
using platform::orbis::ShowResult;

const std::string& videoPlacement() {
    // Built once from the constant view, so repeated readiness checks reuse the same string.
    static const std::string id(OrbisAds::videoPlacementId);
    return id;
}

const std::string& rewardPlacement() {
    static const std::string id(OrbisAds::rewardPlacementId);
    return id;
}

}  // namespace

bool OrbisAds::isRewardVideoAvaiable() {
    return Advertisement::IsReady(rewardPlacement());
}

bool OrbisAds::isVideoAvaiable() {
    return Advertisement::IsReady(videoPlacement());
}

bool OrbisAds::ShowVideo() {
    if (!isVideoAvaiable()) return false;
    Advertisement::Show(videoPlacement());
    return true;
}

bool OrbisAds::ShowRewardVideo(Callback onFinished, Callback onFailed, Callback onSkipped, std::string reward) {
    if (!isRewardVideoAvaiable()) return false;
    platform::orbis::ShowOptions options;
    // Captured by value, since the result arrives after this method's parameters may be gone. A
    // result other than Finished or Skipped counts as failed, and an absent callback is passed
    // over, as calling an empty std::function throws.
    options.resultCallback = [onFinished, onFailed, onSkipped](ShowResult result) {
        const Callback& callback = result == ShowResult::Finished  ? onFinished
                                   : result == ShowResult::Skipped ? onSkipped
                                                                   : onFailed;
        if (callback) callback();
    };
    options.reward = std::move(reward);
    Advertisement::Show(rewardPlacement(), std::move(options));
    return true;
}

}  // namespace Tovi
