#include "Tovi/ads/AdAssignment.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

// No ad network is linked into this build yet. The requests behave as they do before the
// networks are initialized: nothing is ever ready, so no ad shows, no callback runs and the
// pacing interval is never moved. Each offered slot goes into the trace ("ad", op "slot").

bool AdAssignment::isAds = true;
float AdAssignment::adsFreq = 30.0f;
float AdAssignment::lastAdsTime = 0.0f;

void AdAssignment::ShowAds() {
    platform::Trace::Emit("ad", {{"op", "slot"}, {"type", "interstitial"}});
    if (isAds) TryShowAds();
}

void AdAssignment::TryShowAds() {
    if (platform::Time::realtimeSinceStartup() < lastAdsTime + adsFreq) return;
}

void AdAssignment::ForceShowAds(Callback, Callback) {
    platform::Log::Info("Force show ads!!!!");
    platform::Log::Info("===> NO ADS AVAILABLE!");
}

bool AdAssignment::IsRewardAdsAvaiable() { return false; }

void AdAssignment::ShowBanner() {}
