#pragma once
// Initializes the second network's adapter once per process, before its first frame.
#include "Tovi/ads/AdsInitiator.h"

namespace Tovi {

class OrbisAdsInitiator : public AdsInitiator<OrbisAdsInitiator> {
public:
    void Init() override;
};

}  // namespace Tovi
