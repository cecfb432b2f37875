/*
 * Registers the ad settings assets and scene components with the platform's reflection under fixed
 * names. The functions are independent of each other.
 */
#include "Tovi/ads/AdsTypes.h"

#include "Tovi/ads/AdMob.h"
#include "Tovi/ads/AdMobInitiator.h"
#include "Tovi/ads/Monetization.h"
#include "Tovi/ads/OrbisAds.h"
#include "Tovi/ads/OrbisAdsInitiator.h"
#include "Tovi/ads/OrbisBannerAds.h"
#include "platform/reflect/Register.h"

namespace Tovi {

void RegisterAdsTypes() {
    platform::reflect::RegisterAsset<Monetization>("Tovi.Monetization");
    platform::reflect::RegisterAsset<AdMob>("Tovi.AdMob");
    platform::reflect::RegisterAsset<OrbisAds>("Tovi.OrbisAds");
    platform::reflect::RegisterComponent<AdMobInitiator>("Tovi.AdMobInitiator");
    platform::reflect::RegisterComponent<OrbisAdsInitiator>("Tovi.OrbisAdsInitiator");
    // Registered without the "Tovi." prefix, since this class is declared outside the namespace.
    platform::reflect::RegisterComponent<OrbisBannerAds>("OrbisBannerAds");
}

}  // namespace Tovi
