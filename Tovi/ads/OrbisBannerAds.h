#pragma once
// Brings up the second ad network with the game's id as it starts, and shows the network's banner
// once its placement is ready. One lives in the first scene that shows ads and survives scene
// loads; later ones remove their own object.
#include <string>

#include "Tovi/core/ManagerSingleton.h"
#include "platform/ads/Orbis.h"
#include "platform/core/Routine.h"
#include "platform/reflect/Fields.h"

class OrbisBannerAds : public Tovi::ManagerSingleton<OrbisBannerAds> {
public:
    std::string bannerPlacement = "banner";
    bool testMode = false;
    std::string gameIDAndroid;
    std::string gameIDIos;
    platform::orbis::BannerPosition bannerPosition{};

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("bannerPlacement", &OrbisBannerAds::bannerPlacement),
                      field("testMode", &OrbisBannerAds::testMode),
                      field("gameIDAndroid", &OrbisBannerAds::gameIDAndroid),
                      field("gameIDIos", &OrbisBannerAds::gameIDIos),
                      field("bannerPosition", &OrbisBannerAds::bannerPosition),
                      method("ShowBanner", &OrbisBannerAds::ShowBanner),
                      method("RequestBanner", &OrbisBannerAds::RequestBanner),
                      method("HideBanner", &OrbisBannerAds::HideBanner));
    }

    // The Android build's id; this desktop build plays its part.
    const std::string& gameID() const { return gameIDAndroid; }

    void Start() override;
    // Each call starts a routine of its own that shows the banner once it is ready; they wait
    // without limit, side by side.
    void ShowBanner();
    void RequestBanner();
    // Hides the banner and ends the routines still waiting to show it.
    void HideBanner();
    // The share of the screen's height the banner covers at the bottom while it shows; 0
    // otherwise.
    float BottomShare() const;

private:
    platform::Routine ShowBannerWhenReady();

    bool shown_ = false;
};
