/*
 * Start() leads here, and OrbisAds::Init() loads the settings asset and logs its announcement
 * once.
 */
#include "Tovi/ads/OrbisAdsInitiator.h"

#include "Tovi/ads/OrbisAds.h"

namespace Tovi {

void OrbisAdsInitiator::Init() {
    OrbisAds::Init();
}

}  // namespace Tovi
