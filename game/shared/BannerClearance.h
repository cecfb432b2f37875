#pragma once
// Keeps a banner at the bottom of the screen off what it would cover: while one shows, the
// listed widgets (the lanes' key labels) stand higher by the banner's height, and go back once
// it has gone. `screen` is a widget that spans the whole screen, whose height in canvas units
// gives the lift. Each move goes into the trace ("layout", with the canvas units of the lift).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/RectTransform.h"

class BannerClearance : public platform::Behaviour {
public:
    platform::Ref<platform::RectTransform> screen;
    std::vector<platform::Ref<platform::RectTransform>> widgets;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("screen", &BannerClearance::screen), field("widgets", &BannerClearance::widgets));
    }

    void Start() override;
    void LateUpdate() override;

private:
    std::vector<platform::Vec2> rest_;
    float lift_ = 0;
};
