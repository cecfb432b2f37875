#pragma once
// Initializes the AdMob adapter once per process, before its first frame.
#include "Tovi/ads/AdsInitiator.h"

namespace Tovi {

class AdMobInitiator : public AdsInitiator<AdMobInitiator> {
public:
    void Init() override;
};

}  // namespace Tovi
