#pragma once
// Stand-in for the AdMob network's mobile advertising SDK, served by the simulated networks of
// AdsModule: banner views, interstitials and the one shared rewarded-video object, with the
// SDK's events. Events come at the start of a frame, never inside the call that caused them.
// Unit ids that are empty or hold a space fail to load, as the real network refuses them.
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdUnit.h"

namespace platform::admob {

// What a load asks for; this network needs nothing in it.
class AdRequest {
public:
    class Builder {
    public:
        AdRequest Build() const { return {}; }
    };
};

// The standard sizes, in density-independent pixels; the smart banner spans the screen's width
// at the height a phone held in landscape gives it.
class AdSize {
public:
    static const AdSize Banner;
    static const AdSize SmartBanner;
    static const AdSize IABBanner;
    static const AdSize Leaderboard;
    static const AdSize MediumRectangle;

    int width() const { return width_; }  // 0: the screen's width
    int height() const { return height_; }
    const char* name() const { return name_; }
    bool operator==(const AdSize& other) const { return name_ == other.name_; }

private:
    constexpr AdSize(int width, int height, const char* name) : width_(width), height_(height), name_(name) {}
    int width_, height_;
    const char* name_;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct Reward {
    std::string Type;
    double Amount = 0;
};

class BannerView {
public:
    // Shown once loaded, until hidden.
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    ads::AdEvent<> OnAdLoaded;
    ads::AdEvent<const std::string&> OnAdFailedToLoad;
    // The player tapped the banner: the advertiser's page opens; OnAdClosed when they come back.
    ads::AdEvent<> OnAdOpening;
    ads::AdEvent<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    // Its last load was filled (and it has not been destroyed since).
    bool IsLoaded() const;
    void Show();
    void Hide();
    void Destroy();

    std::string ToString() const;

private:
    std::shared_ptr<ads::AdUnit> unit_;
};

class InterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    ads::AdEvent<> OnAdLoaded;
    ads::AdEvent<const std::string&> OnAdFailedToLoad;
    ads::AdEvent<> OnAdOpening;
    ads::AdEvent<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    // Loaded and not shown since.
    bool IsLoaded() const;
    // Nothing unless loaded.
    void Show();
    void Destroy();

    // "InterstitialAd(UNIT, STATE)".
    std::string ToString() const;

private:
    std::shared_ptr<ads::AdUnit> unit_;
};

// The network's single rewarded-video object. A load is for one unit id; the video shown is used
// up. Events in the network's order: OnAdOpening, OnAdStarted, OnAdRewarded at the end of the
// video, OnAdClosed when the viewer closes it (without the reward when closed early).
class RewardBasedVideoAd {
public:
    static std::shared_ptr<RewardBasedVideoAd> Instance();
    ~RewardBasedVideoAd();
    RewardBasedVideoAd(const RewardBasedVideoAd&) = delete;
    RewardBasedVideoAd& operator=(const RewardBasedVideoAd&) = delete;

    ads::AdEvent<> OnAdLoaded;
    ads::AdEvent<const std::string&> OnAdFailedToLoad;
    ads::AdEvent<> OnAdOpening;
    ads::AdEvent<> OnAdStarted;
    ads::AdEvent<const Reward&> OnAdRewarded;
    ads::AdEvent<> OnAdClosed;

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const;
    // `reward`: what the game hands out for a view to the end, named on the ad; without one the
    // video promises nothing.
    void Show(std::string reward = {});

private:
    RewardBasedVideoAd() = default;
    std::shared_ptr<ads::AdUnit> unit_;
};

}  // namespace platform::admob
