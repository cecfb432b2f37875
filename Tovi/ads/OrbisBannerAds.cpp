/*
 * Start() initializes the network, and both show calls run ShowBannerWhenReady(), which checks
 * once a second until the network and then the placement are ready. A show call made before
 * initialization finishes therefore just waits.
 */
#include "Tovi/ads/OrbisBannerAds.h"

#include "Tovi/util/Corountine.h"

using platform::orbis::Advertisement;

void OrbisBannerAds::Start() {
    Advertisement::Initialize(gameID(), testMode);
}

void OrbisBannerAds::ShowBanner() {
    // Runs the routine on this very component.
    StartCoroutine(ShowBannerWhenReady());
}

void OrbisBannerAds::RequestBanner() {
    // Passes the routine along with the stored instance, which need not be this component.
    Tovi::Corountine::Invoke(ShowBannerWhenReady(), instance().get());
}

// Waits for the network in game time, then for the placement in real time.
platform::Routine OrbisBannerAds::ShowBannerWhenReady() {
    while (!Advertisement::isInitialized()) co_await platform::WaitForSeconds{1};
    while (!Advertisement::IsReady(bannerPlacement)) co_await platform::WaitForSecondsRealtime{1};
    if (Advertisement::IsReady(bannerPlacement)) {
        // The position is set before showing, so that the banner comes up in its place.
        Advertisement::Banner::SetPosition(bannerPosition);
        Advertisement::Banner::Show(bannerPlacement);
    }
}
