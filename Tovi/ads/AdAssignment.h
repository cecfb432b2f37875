#pragma once
// The ad requests the game's screens make: a paced interstitial slot, a forced rewarded video
// that unlocks songs, and the banner. The pacing holds ads at least `adsFreq` seconds of real
// time apart, counted from the start of the application. Preference, for the slot: AdMob's
// rewarded video, the second network's video, AdMob's interstitial; for the forced video: the
// second network's rewarded video, then AdMob's.
#include <functional>

class AdAssignment {
public:
    using Callback = std::function<void()>;

    static bool isAds;
    static float adsFreq;
    static float lastAdsTime;

    // Returns at once; an ad may open over the screen.
    static void ShowAds();
    // `success` runs at most once, after a video watched to the end; `failed` only when the
    // second network reports a skipped or failed video. With nothing ready neither runs and
    // "===> NO ADS AVAILABLE!" is logged. The callbacks come later, from the network.
    static void ForceShowAds(Callback success, Callback failed);
    static bool IsRewardAdsAvaiable();
    // The bottom banner: AdMob's when it has a bottom unit id, the second network's otherwise.
    static void ShowBanner();

private:
    static void TryShowAds();
};
