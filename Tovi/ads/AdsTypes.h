#pragma once
// Makes the ad assets and components known by name.

namespace Tovi {

void RegisterAdsTypes();

}  // namespace Tovi
