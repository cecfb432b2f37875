#pragma once
// The adapter to the AdMob network: the asset holds the ad unit ids and banner settings, the
// class-wide state the live ads (top, bottom and middle banners, one interstitial and the
// network's shared rewarded video). Once initialized it loads them all, hides banners as they
// load (unless told to show them or asked for while loading), loads every ad again after it is
// closed and after a failed load (see LoadRetry), shows and hides ads on request and passes the
// rewarded video's reward on. From the reward of a video shown with a reward to hand out until
// it closes the game's time stands still. Its lines are written only with Monetization's
// showToviLog, except the two of the initialization.
//
// This desktop build plays the part of the Android build: the Android unit ids are the ones read.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tovi/ads/AdType.h"
#include "Tovi/ads/LoadRetry.h"
#include "Tovi/core/ScriptableSingleton.h"
#include "platform/ads/AdMob.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

// The network's standard banner sizes; other values give the smart banner.
enum class AdSize : std::int32_t {
    BANNER = 0,
    SMART_BANNER = 1,
    IAB_BANNER = 2,
    LEADERBOARD = 3,
    MEDIUM_RECTANGLE = 4
};

// What the adapter keeps beside a banner slot.
struct BannerWish {
    bool asked = false;  // shown on request: shows when it loads
    LoadRetry retry;
};

class AdMob : public ScriptableSingleton<AdMob> {
public:
    using Callback = std::function<void()>;
    using BannerSlot = std::shared_ptr<platform::admob::BannerView>;

    static constexpr int adUnitIdLength = 38;

    AdSize bannerTopSize = AdSize::SMART_BANNER;
    AdSize bannerBottomSize = AdSize::SMART_BANNER;
    AdSize bannerMidSize = AdSize::SMART_BANNER;
    std::string bannerTopAndroid;
    std::string bannerMiddleAndroid;
    std::string bannerBottomAndroid;
    std::string interstitialAndroid;
    std::string rewardVideoAndroid;
    std::string bannerTopIOS;
    std::string bannerMiddleIOS;
    std::string bannerBottomIOS;
    std::string interstitialIOS;
    std::string rewardVideoIOS;
    bool showBannerTopOnLoaded = false;
    bool showBannerBottomOnLoaded = false;
    bool showInstertitialOnLoaded = false;

    static inline Callback OnVideoRewarded;
    static inline Callback OnVideoSkipped;
    static inline Callback OnVideoCancelled;
    static inline BannerSlot bannerTopAd;
    static inline BannerSlot bannerBottomAd;
    static inline BannerSlot bannerMiddle;
    static inline std::shared_ptr<platform::admob::InterstitialAd> interstitialAd;
    static inline std::shared_ptr<platform::admob::RewardBasedVideoAd> rewardVideoAds;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("bannerTopSize", &AdMob::bannerTopSize),
                      field("bannerBottomSize", &AdMob::bannerBottomSize),
                      field("bannerMidSize", &AdMob::bannerMidSize),
                      field("bannerTopAndroid", &AdMob::bannerTopAndroid),
                      field("bannerMiddleAndroid", &AdMob::bannerMiddleAndroid),
                      field("bannerBottomAndroid", &AdMob::bannerBottomAndroid),
                      field("interstitialAndroid", &AdMob::interstitialAndroid),
                      field("rewardVideoAndroid", &AdMob::rewardVideoAndroid),
                      field("bannerTopIOS", &AdMob::bannerTopIOS),
                      field("bannerMiddleIOS", &AdMob::bannerMiddleIOS),
                      field("bannerBottomIOS", &AdMob::bannerBottomIOS),
                      field("interstitialIOS", &AdMob::interstitialIOS),
                      field("rewardVideoIOS", &AdMob::rewardVideoIOS),
                      field("showBannerTopOnLoaded", &AdMob::showBannerTopOnLoaded),
                      field("showBannerBottomOnLoaded", &AdMob::showBannerBottomOnLoaded),
                      field("showInstertitialOnLoaded", &AdMob::showInstertitialOnLoaded));
    }

    static constexpr bool isAndroid() { return true; }
    const std::string& bannerTop() const { return bannerTopAndroid; }
    const std::string& bannerCenter() const { return bannerMiddleAndroid; }
    const std::string& bannerBottom() const { return bannerBottomAndroid; }
    const std::string& interstitial() const { return interstitialAndroid; }
    const std::string& rewardVideo() const { return rewardVideoAndroid; }

    // In list order: the first banner shown ends the banners' turn; a loaded interstitial is
    // shown whatever came before. True if any ad was shown. A banner still loading is not shown
    // yet: it is remembered as asked for and shows once it loads.
    static bool Show(const std::vector<AdType>& types);
    // The same walk hiding banners (a banner still loading stays hidden when it loads); the
    // interstitial cannot be hidden.
    static bool Hide(const std::vector<AdType>& types);
    // The share of the screen's height the bottom banner covers while it shows; 0 otherwise.
    static float BottomBannerShare();
    // Creates and loads the middle banner.
    static void RequestBanners();
    // Shows the loaded rewarded video after keeping the callbacks; false, keeping nothing, when
    // none is loaded. The one-callback form leaves the other two as they were. The full form
    // names on the ad what a view to the end hands out (without one the video promises nothing
    // and the game's time runs on), and runs `onSkipped` when the video is closed before its end.
    static bool ShowRewardVideo(Callback onComplete);
    static bool ShowRewardVideo(Callback onComplete, Callback onSkipped, Callback onCancelled,
                                std::string reward = {});

    // The base's announcement, then every ad created and loaded.
    void OnInitialized() override;

private:
    friend struct AdMobInternals;

    static void Create(const std::vector<AdType>& types);
    static void OnAdInitialize();
    static void CreateBanner(BannerSlot& slot, const std::string& adUnitId,
                             platform::admob::AdPosition position, AdSize size);
    static void CreateInterstitial();
    static void CreateVideoReward();
    static bool ShowBanner(BannerSlot& slot);
    static bool HideBanner(BannerSlot& slot);
    static BannerWish& wishOf(const BannerSlot& slot);
    static void RetryBanner(BannerSlot& slot);
    static platform::admob::AdSize GetAdSize(AdSize size);
    static std::string GetBanner(platform::admob::AdPosition position);
    static bool Validate(const std::string& adUnitId);

    static void BANNER_TOP_OnAdLoaded();
    static void BANNER_BOTTOM_OnAdLoaded();
    static void BANNER_TOP_OnAdClosed();
    static void BANNER_BOTTOM_OnAdClosed();
    static void INTERSTITIAL_OnAdLoaded();
    static void INTERSTITIAL_OnAdClosed();
    static void RewardVideoAds_OnAdLoaded();
    static void RewardVideoAds_OnAdRewarded(const platform::admob::Reward& reward);
    static void REWARD_VIDEO_OnAdClosed();
    static void BANNER_TOP_OnAdFailedToLoad(const std::string& reason);
    static void BANNER_BOTTOM_OnAdFailedToLoad(const std::string& reason);
    static void BANNER_MIDDLE_OnAdFailedToLoad(const std::string& reason);
    static void INTERSTITIAL_OnAdFailedToLoad(const std::string& reason);
    static void RewardVideoAds_OnAdFailedToLoad(const std::string& reason);

    static inline BannerWish bannerTopWish, bannerBottomWish, bannerMiddleWish;
    // The video on screen hands out a reward (the game's time stops from it to the close), and
    // is waiting for its end (a close before it is a skip).
    static inline bool rewardOffered = false;
    static inline bool awaitingEnd = false;
    static inline LoadRetry interstitialRetry, rewardVideoRetry;
};

}  // namespace Tovi
