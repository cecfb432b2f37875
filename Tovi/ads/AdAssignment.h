#pragma once
// The ad requests the game's screens make: a paced interstitial slot, a forced rewarded video
// that unlocks songs, and the banner. The pacing holds ads at least `adsFreq` seconds of real
// time apart, counted from the start of the application.
#include <functional>

class AdAssignment {
public:
    using Callback = std::function<void()>;

    static bool isAds;
    static float adsFreq;
    static float lastAdsTime;

    static void ShowAds();
    // `success` runs once a video was watched to the end; `failed` when it was skipped.
    static void ForceShowAds(Callback success, Callback failed);
    static bool IsRewardAdsAvaiable();
    static void ShowBanner();

private:
    static void TryShowAds();
};
