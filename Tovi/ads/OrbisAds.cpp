/*
 * Every request returns false at once and drops its callbacks uncalled, so Monetization's walk
 * goes on to the next network.
 */
#include "Tovi/ads/OrbisAds.h"

namespace Tovi {

bool OrbisAds::isRewardVideoAvaiable() {
    return false;
}

bool OrbisAds::isVideoAvaiable() {
    return false;
}

bool OrbisAds::ShowVideo() {
    return false;
}

bool OrbisAds::ShowRewardVideo(Callback, Callback, Callback) {
    return false;
}

}  // namespace Tovi
