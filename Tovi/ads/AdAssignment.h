#pragma once
// The ad requests the game's screens make: a paced interstitial slot, a forced rewarded video
// that unlocks songs, and the rounds' banner. The pacing holds ads at least `adsFreq` seconds of
// real time apart, counted from the start of the application. Preference, for the slot: AdMob's
// rewarded video (shown as a plain video: it promises nothing), the second network's video,
// AdMob's interstitial; for the forced video: the second network's rewarded video, then AdMob's;
// for the banner: AdMob's when it has a bottom unit id, the second network's otherwise. A
// network that Monetization's lists leave out is passed over.
#include <functional>
#include <string>

class AdAssignment {
public:
    using Callback = std::function<void()>;

    static bool isAds;
    static float adsFreq;
    static float lastAdsTime;

    // Returns at once; an ad may open over the screen.
    static void ShowAds();
    // `success` runs at most once, after a video watched to the end; `failed` when the video was
    // closed before its end or could not play. `reward` names on the ad what a view to the end
    // hands out ("unlock Midnight Drive"). With nothing ready neither runs, "===> NO ADS
    // AVAILABLE!" is logged and the answer is false. The callbacks come later, from the network.
    static bool ForceShowAds(Callback success, Callback failed, std::string reward = {});
    static bool IsRewardAdsAvaiable();
    // Asks for the bottom banner; the rounds ask every 40 seconds while one is played.
    static void ShowBanner();
    // Takes the banner away and drops the requests still waiting for it to load.
    static void HideBanner();
    // The share of the screen's height that a banner covers at the bottom; 0 while none shows.
    static float BottomBannerShare();

private:
    static void TryShowAds();
};
