/*
 * Starts the network and shows its banner from routines that check once a second until the
 * network, then the placement, is ready. shown_ records the outcome for BottomShare: the routine
 * sets it after showing, and HideBanner clears it.
 */
#include "Tovi/ads/OrbisBannerAds.h"

#include "Tovi/util/Corountine.h"
#include "platform/ads/AdUnit.h"

using platform::orbis::Advertisement;

void OrbisBannerAds::Start() {
    Advertisement::Initialize(gameID(), testMode);
}

void OrbisBannerAds::ShowBanner() {
    StartCoroutine(ShowBannerWhenReady());
}

void OrbisBannerAds::RequestBanner() {
    Tovi::Corountine::Invoke(ShowBannerWhenReady(), instance().get());
}

void OrbisBannerAds::HideBanner() {
    // Waiting routines are stopped before hiding, or one could bring the banner back afterwards.
    StopAllCoroutines();
    shown_ = false;
    if (Advertisement::isInitialized()) Advertisement::Banner::Hide();
}

// The network's banner is 50 dp high.
float OrbisBannerAds::BottomShare() const {
    using Position = platform::orbis::BannerPosition;
    const bool bottom = bannerPosition == Position::BOTTOM_LEFT || bannerPosition == Position::BOTTOM_CENTER ||
                        bannerPosition == Position::BOTTOM_RIGHT;
    // A banner shown at a position other than the three bottom ones covers nothing there and gives
    // 0.
    return shown_ && bottom ? 50 / platform::ads::screenHeightDp : 0;
}

// Waits for the network in game time, then for the placement in real time.
platform::Routine OrbisBannerAds::ShowBannerWhenReady() {
    while (!Advertisement::isInitialized()) co_await platform::WaitForSeconds{1};
    while (!Advertisement::IsReady(bannerPlacement)) co_await platform::WaitForSecondsRealtime{1};
    if (Advertisement::IsReady(bannerPlacement)) {
        Advertisement::Banner::SetPosition(bannerPosition);
        Advertisement::Banner::Show(bannerPlacement);
        shown_ = true;
    }
}
