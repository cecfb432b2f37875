#pragma once
// The simulated networks' ads drawn over the game as clearly marked test ads, on a canvas of
// their own above every other ("TestAds", kept across scene loads): banner strips where the
// network places them, and one full-screen ad at a time whose backdrop catches every tap, with a
// close button "AdCloseButton" (Escape presses it too, as the back key closes an ad on a phone).
// Laid out for a phone held in landscape, 360 density-independent pixels tall.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdUnit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace platform::ads {

class AdOverlay {
public:
    struct Screen {
        std::string title;    // "AdMob interstitial"
        std::string message;  // what the ad is about
        std::string detail;   // the unit or placement it came from
        std::string status;   // the countdown line; empty for none
    };

    // What a click on a banner and on the close button do.
    AdOverlay(std::function<void(std::shared_ptr<AdUnit>)> bannerClicked, std::function<void()> closeClicked);

    // Draws the unit's strip while `shown`, creating it on first use.
    void Banner(const std::shared_ptr<AdUnit>& unit, bool shown);
    void RemoveBanner(const AdUnit& unit);

    void Open(const Screen& screen);
    void Status(const std::string& text);
    void Close();

private:
    GameObject& root();

    std::function<void(std::shared_ptr<AdUnit>)> bannerClicked_;
    std::function<void()> closeClicked_;
    Ref<GameObject> root_;
    Ref<GameObject> banners_;
    Ref<GameObject> screen_;
    Ref<Text> status_;
    struct Strip {
        const AdUnit* unit;
        Ref<GameObject> object;
        Vec2 anchor;
    };
    std::vector<Strip> strips_;
};

}  // namespace platform::ads
