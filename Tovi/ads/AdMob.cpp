/*
 * Takes each ad through one cycle: create it, attach the static handlers, mark its LoadRetry as
 * started, request a load, and go round again after a close or a failure. A close replaces the top
 * or bottom banner or the interstitial with a new object, while the rewarded video is one shared
 * instance that is only loaded again. A banner's wish lives beside its slot and outlasts the view,
 * and wishOf finds it by the slot variable's address, so slots must be passed by reference, never
 * as copies. The rewarded callbacks are class-wide and belong to the latest video shown, whose
 * progress rewardOffered and awaitingEnd track.
 */
#include "Tovi/ads/AdMob.h"

#include <exception>

#include "Tovi/ads/Monetization.h"
#include "Tovi/util/String.h"
#include "Tovi/util/TextForm.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Tovi {
namespace {

using platform::admob::AdPosition;
using platform::admob::AdRequest;

void say(const std::string& line) {
    // The switch is tested inside the helper, so callers build their text even while logging is
    // off.
    if (Monetization::logging()) platform::Log::Info(line);
}

void warn(const std::string& line) {
    if (Monetization::logging()) platform::Log::Warning(line);
}

std::string red(std::string_view text) {
    return String::color(text, platform::Color{1, 0, 0, 1});
}

}  // namespace

void AdMob::OnInitialized() {
    ScriptableSingleton<AdMob>::OnInitialized();
    OnAdInitialize();
}

void AdMob::OnAdInitialize() {
    try {
        platform::Log::Info("Init admob");
        // The reset has to come before the creation calls, because they mark these same retries as
        // started and a later reset would wipe that out.
        bannerTopWish = bannerBottomWish = bannerMiddleWish = {};
        interstitialRetry = rewardVideoRetry = {};
        const AdMob& settings = *instance();
        CreateBanner(bannerTopAd, settings.bannerTopAndroid, AdPosition::Top, settings.bannerTopSize);
        CreateBanner(bannerBottomAd, settings.bannerBottomAndroid, AdPosition::Bottom,
                     settings.bannerBottomSize);
        CreateInterstitial();
        CreateVideoReward();
    } catch (const std::exception& e) {
        // An exception ends the sequence at the step that threw: if the bottom banner throws, the
        // interstitial and the rewarded video are not requested by this call, and initialization
        // still returns normally.
        platform::Log::Error(std::string("[AdMob] Some error occured: ") + e.what());
    }
}

// The middle banner is not among the ads OnAdInitialize creates, so it starts loading only when
// this is called.
void AdMob::RequestBanners() {
    const AdMob& settings = *instance();
    CreateBanner(bannerMiddle, settings.bannerMiddleAndroid, AdPosition::Center, settings.bannerMidSize);
}

// Reuses the close handlers to recreate ads: each tears down what its slot holds, if anything, and
// requests a replacement.
void AdMob::Create(const std::vector<AdType>& types) {
    for (AdType type : types) switch (type) {
            case AdType::BANNER_TOP:
                BANNER_TOP_OnAdClosed();
                break;
            case AdType::BANNER_BOTTOM:
                BANNER_BOTTOM_OnAdClosed();
                break;
            case AdType::INTERSTITIAL:
                INTERSTITIAL_OnAdClosed();
                break;
        }
}

void AdMob::CreateBanner(BannerSlot& slot, const std::string& adUnitId, AdPosition position, AdSize size) {
    const AdRequest request = AdRequest::Builder().Build();
    slot = std::make_shared<platform::admob::BannerView>(adUnitId, GetAdSize(size), position);
    if (position == AdPosition::Top) {
        slot->OnAdClosed.Add(&BANNER_TOP_OnAdClosed);
        slot->OnAdLoaded.Add(&BANNER_TOP_OnAdLoaded);
        slot->OnAdFailedToLoad.Add(&BANNER_TOP_OnAdFailedToLoad);
    } else {
        slot->OnAdClosed.Add(&BANNER_BOTTOM_OnAdClosed);
        slot->OnAdLoaded.Add(&BANNER_BOTTOM_OnAdLoaded);
        // The failure handler names the slot that will be loaded again, so the middle banner needs
        // one of its own; it is recognized by the address of its slot, since the position alone is
        // not tested here.
        slot->OnAdFailedToLoad.Add(&slot == &bannerMiddle ? &BANNER_MIDDLE_OnAdFailedToLoad
                                                           : &BANNER_BOTTOM_OnAdFailedToLoad);
    }
    // The handlers are attached and the retry is started before LoadAd, so even a result that
    // arrives during the call finds both in place.
    wishOf(slot).retry.Started();
    slot->LoadAd(request);
    say(red("Request BANNER"));
}

BannerWish& AdMob::wishOf(const BannerSlot& slot) {
    // The addresses of the slot variables are compared, not the views they hold, so the answer is
    // right for an empty slot and does not change when a view is replaced. A reference to anything
    // but the top or middle slot gets the bottom wish.
    if (&slot == &bannerTopAd) return bannerTopWish;
    if (&slot == &bannerMiddle) return bannerMiddleWish;
    return bannerBottomWish;
}

// The same view asks again, keeping whether it was asked for.
void AdMob::RetryBanner(BannerSlot& slot) {
    if (!slot) return;
    wishOf(slot).retry.Started();
    slot->LoadAd(AdRequest::Builder().Build());
    say(red("Request BANNER"));
}

void AdMob::BANNER_TOP_OnAdFailedToLoad(const std::string& reason) {
    say("BANNER_TOP failed to load: " + reason);
    // The callback names the static slot instead of capturing the view, so the retry acts on
    // whatever view the slot holds by the time it runs.
    bannerTopWish.retry.Failed([] { RetryBanner(bannerTopAd); });
}

void AdMob::BANNER_BOTTOM_OnAdFailedToLoad(const std::string& reason) {
    say("BANNER_BOTTOM failed to load: " + reason);
    bannerBottomWish.retry.Failed([] { RetryBanner(bannerBottomAd); });
}

void AdMob::BANNER_MIDDLE_OnAdFailedToLoad(const std::string& reason) {
    say("BANNER_MIDDLE failed to load: " + reason);
    bannerMiddleWish.retry.Failed([] { RetryBanner(bannerMiddle); });
}

void AdMob::BANNER_TOP_OnAdLoaded() {
    if (!bannerTopAd) return;
    say("BANNER_TOP was loaded");
    bannerTopWish.retry.Loaded();
    // A loaded banner appears by itself, which is why the unwanted case has to hide it and the
    // case allowed by the setting needs no call. A request made during loading is tested first and
    // so overrides the setting.
    if (bannerTopWish.asked)
        ShowBanner(bannerTopAd);
    else if (!instance()->showBannerTopOnLoaded)
        bannerTopAd->Hide();
}

void AdMob::BANNER_BOTTOM_OnAdLoaded() {
    if (!bannerBottomAd) return;
    say("BANNER_BOTTOM was loaded");
    bannerBottomWish.retry.Loaded();
    if (bannerBottomWish.asked)
        ShowBanner(bannerBottomAd);
    else if (!instance()->showBannerBottomOnLoaded)
        bannerBottomAd->Hide();
}

void AdMob::BANNER_TOP_OnAdClosed() {
    if (bannerTopAd) {
        // The handlers come off before Destroy so that the discarded view can no longer reach them
        // and trigger another replacement.
        bannerTopAd->OnAdClosed.Remove(&BANNER_TOP_OnAdClosed);
        bannerTopAd->OnAdLoaded.Remove(&BANNER_TOP_OnAdLoaded);
        bannerTopAd->OnAdFailedToLoad.Remove(&BANNER_TOP_OnAdFailedToLoad);
        bannerTopAd->Destroy();
    }
    // The wish is left untouched, so a banner that was asked for before the close shows again once
    // its replacement loads.
    CreateBanner(bannerTopAd, GetBanner(AdPosition::Top), AdPosition::Top, instance()->bannerTopSize);
}

void AdMob::BANNER_BOTTOM_OnAdClosed() {
    if (bannerBottomAd) {
        bannerBottomAd->OnAdClosed.Remove(&BANNER_BOTTOM_OnAdClosed);
        bannerBottomAd->OnAdLoaded.Remove(&BANNER_BOTTOM_OnAdLoaded);
        bannerBottomAd->OnAdFailedToLoad.Remove(&BANNER_BOTTOM_OnAdFailedToLoad);
        bannerBottomAd->Destroy();
    }
    CreateBanner(bannerBottomAd, GetBanner(AdPosition::Bottom), AdPosition::Bottom,
                 instance()->bannerBottomSize);
}

void AdMob::CreateInterstitial() {
    // A retry after a failed load comes straight here with the old ad still in place, so it is
    // destroyed before the pointer is replaced.
    if (interstitialAd) interstitialAd->Destroy();
    const AdRequest request = AdRequest::Builder().Build();
    interstitialAd = std::make_shared<platform::admob::InterstitialAd>(instance()->interstitialAndroid);
    interstitialAd->OnAdClosed.Add(&INTERSTITIAL_OnAdClosed);
    interstitialAd->OnAdLoaded.Add(&INTERSTITIAL_OnAdLoaded);
    interstitialAd->OnAdFailedToLoad.Add(&INTERSTITIAL_OnAdFailedToLoad);
    interstitialRetry.Started();
    interstitialAd->LoadAd(request);
    say(red("Request INTERSTITIAL!"));
}

void AdMob::INTERSTITIAL_OnAdFailedToLoad(const std::string& reason) {
    say("INTERSTITIAL failed to load: " + reason);
    interstitialRetry.Failed(&CreateInterstitial);
}

void AdMob::INTERSTITIAL_OnAdLoaded() {
    if (!interstitialAd || !interstitialAd->IsLoaded()) return;
    interstitialRetry.Loaded();
    AdMob& settings = *instance();
    if (settings.showInstertitialOnLoaded) {
        interstitialAd->Show();
        // Clearing the flag makes this a single opening: the first loaded interstitial shows by
        // itself, and the one requested after its close waits for Show.
        settings.showInstertitialOnLoaded = false;
    }
    say("INTERTSTITIAL was loaded");
}

void AdMob::INTERSTITIAL_OnAdClosed() {
    if (interstitialAd) {
        interstitialAd->OnAdClosed.Remove(&INTERSTITIAL_OnAdClosed);
        interstitialAd->OnAdLoaded.Remove(&INTERSTITIAL_OnAdLoaded);
        interstitialAd->OnAdFailedToLoad.Remove(&INTERSTITIAL_OnAdFailedToLoad);
        interstitialAd->Destroy();
    }
    CreateInterstitial();
}

void AdMob::CreateVideoReward() {
    // Read before the pointer is assigned, since a non-null value is the only record that the
    // handlers are attached. This method runs again after each close and each failed load, and the
    // shared instance should carry each handler once.
    const bool subscribed = rewardVideoAds != nullptr;
    const AdRequest request = AdRequest::Builder().Build();
    rewardVideoAds = platform::admob::RewardBasedVideoAd::Instance();
    if (!subscribed) {
        rewardVideoAds->OnAdClosed.Add(&REWARD_VIDEO_OnAdClosed);
        rewardVideoAds->OnAdRewarded.Add(&RewardVideoAds_OnAdRewarded);
        rewardVideoAds->OnAdLoaded.Add(&RewardVideoAds_OnAdLoaded);
        rewardVideoAds->OnAdFailedToLoad.Add(&RewardVideoAds_OnAdFailedToLoad);
    } else {
        say("No need subscribe new event for Reward Video Ads");
    }
    rewardVideoRetry.Started();
    rewardVideoAds->LoadAd(request, instance()->rewardVideoAndroid);
    say(red("Request VIDEO REWARD!"));
}

void AdMob::RewardVideoAds_OnAdLoaded() {
    rewardVideoRetry.Loaded();
    say("Reward video ads LOADED!");
}

void AdMob::RewardVideoAds_OnAdFailedToLoad(const std::string& reason) {
    say("Reward video ads failed to load: " + reason);
    rewardVideoRetry.Failed(&CreateVideoReward);
}

void AdMob::RewardVideoAds_OnAdRewarded(const platform::admob::Reward& reward) {
    say("Reward user: " + textForm(reward.Amount));
    // The end has been reached, so the close that follows must not count as a skip.
    awaitingEnd = false;
    if (OnVideoRewarded) OnVideoRewarded();
    if (rewardOffered) platform::Time::timeScale(0);
}

void AdMob::REWARD_VIDEO_OnAdClosed() {
    if (rewardOffered) platform::Time::timeScale(1);
    // Copied before the reset, because it decides at the end whether this close was a skip: still
    // true means no reward arrived since the full form of ShowRewardVideo. The skip callback runs
    // last, when the flags are clear and the next video has been requested.
    const bool skipped = awaitingEnd;
    rewardOffered = awaitingEnd = false;
    CreateVideoReward();
    if (skipped && OnVideoSkipped) OnVideoSkipped();
}

bool AdMob::ShowRewardVideo(Callback onComplete) {
    if (!rewardVideoAds || !rewardVideoAds->IsLoaded()) return false;
    OnVideoRewarded = std::move(onComplete);
    rewardOffered = true;
    // Left false so that closing this video early does not run a skip callback kept from an
    // earlier full-form call.
    awaitingEnd = false;
    rewardVideoAds->Show();
    return true;
}

bool AdMob::ShowRewardVideo(Callback onComplete, Callback onSkipped, Callback onCancelled, std::string reward) {
    if (!rewardVideoAds || !rewardVideoAds->IsLoaded()) return false;
    OnVideoRewarded = std::move(onComplete);
    OnVideoSkipped = std::move(onSkipped);
    OnVideoCancelled = std::move(onCancelled);
    // Both flags are set before Show because the reward and close handlers read them.
    rewardOffered = !reward.empty();
    awaitingEnd = true;
    rewardVideoAds->Show(reward);
    return true;
}

// Take top, bottom, interstitial as the list. With the top banner loaded, it shows, the bottom one
// is passed over without being marked as asked for, and a loaded interstitial still opens. With
// the top banner still loading, it is marked, ShowBanner answers false and the bottom one gets its
// turn, so both can end up on screen.
bool AdMob::Show(const std::vector<AdType>& types) {
    bool shown = false;
    for (AdType type : types) switch (type) {
            case AdType::BANNER_TOP:
                if (!shown) shown = ShowBanner(bannerTopAd);
                break;
            case AdType::BANNER_BOTTOM:
                if (!shown) shown = ShowBanner(bannerBottomAd);
                break;
            case AdType::INTERSTITIAL:
                if (interstitialAd && interstitialAd->IsLoaded()) {
                    shown = true;
                    interstitialAd->Show();
                    say(String::color("SHOW INTERSTITIAL", "FF0000"));
                } else {
                    say("INTERSTITIAL wasn't loaded." +
                        (interstitialAd ? interstitialAd->ToString() : std::string()));
                }
                break;
        }
    return shown;
}

// HideBanner succeeds for any slot that holds a view, visible or not, so with both banners created
// a list of top and bottom hides the top one alone.
bool AdMob::Hide(const std::vector<AdType>& types) {
    bool hidden = false;
    for (AdType type : types) switch (type) {
            case AdType::BANNER_TOP:
                if (!hidden) hidden = HideBanner(bannerTopAd);
                break;
            case AdType::BANNER_BOTTOM:
                if (!hidden) hidden = HideBanner(bannerBottomAd);
                break;
            case AdType::INTERSTITIAL:
                warn("Can't hide INTERSTITIAL");
                break;
        }
    return hidden;
}

bool AdMob::ShowBanner(BannerSlot& slot) {
    if (!slot) {
        warn("BANNER wasn't loaded!\n Show failed.");
        return false;
    }
    // Recorded before the load check, so a call that answers false still leads to a show from the
    // slot's loaded handler.
    wishOf(slot).asked = true;
    if (!slot->IsLoaded()) {
        warn("BANNER wasn't loaded!\n Show failed.");
        return false;
    }
    slot->Show();
    say(String::color(std::string("SHOW BANNER_") + (slot == bannerTopAd ? "TOP" : "BOTTOM"), "FF0000"));
    return true;
}

bool AdMob::HideBanner(BannerSlot& slot) {
    if (!slot) {
        warn("BANNER wasn't loaded!\n Hide failed.");
        return false;
    }
    // Clearing the wish also cancels a show that is waiting for the load, so true does not mean
    // that a banner was visible.
    wishOf(slot).asked = false;
    slot->Hide();
    say(String::color(std::string("HIDE BANNER_") + (slot == bannerTopAd ? "TOP" : "BOTTOM"), "FF0000"));
    return true;
}

float AdMob::BottomBannerShare() {
    if (!bannerBottomAd || !bannerBottomWish.asked || !bannerBottomAd->IsLoaded()) return 0;
    // A fraction of the screen's height: a banner 50 high on a screen 800 high gives 0.0625. The
    // cast makes this a floating-point division whatever type the screen height has.
    return static_cast<float>(GetAdSize(instance()->bannerBottomSize).height()) / platform::ads::screenHeightDp;
}

platform::admob::AdSize AdMob::GetAdSize(AdSize size) {
    using Size = platform::admob::AdSize;
    // Without a default label, compilers can warn when a new AdSize has no case here.
    switch (size) {
        case AdSize::BANNER:
            return Size::Banner;
        case AdSize::IAB_BANNER:
            return Size::IABBanner;
        case AdSize::LEADERBOARD:
            return Size::Leaderboard;
        case AdSize::MEDIUM_RECTANGLE:
            return Size::MediumRectangle;
        case AdSize::SMART_BANNER:
            break;
    }
    return Size::SmartBanner;
}

std::string AdMob::GetBanner(AdPosition position) {
    const AdMob& settings = *instance();
    // Any position other than Top gets the bottom id; RequestBanners reads the middle id from the
    // asset itself.
    return position == AdPosition::Top ? settings.bannerTop() : settings.bannerBottom();
}

bool AdMob::Validate(const std::string& adUnitId) {
    return adUnitId.empty() || adUnitId.find(' ') == std::string::npos;
}

}  // namespace Tovi
