/*
 * Forwards the initiator's hook to the AdMob singleton's own initialization.
 */
#include "Tovi/ads/AdMobInitiator.h"

#include "Tovi/ads/AdMob.h"

namespace Tovi {

void AdMobInitiator::Init() {
    AdMob::Init();
}

}  // namespace Tovi
