/*
 * Raises widgets above a bottom banner, starting from the positions recorded in Start, and moves
 * them only in frames where the lift changes.
 */
#include "game/shared/BannerClearance.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Tovi/ads/AdAssignment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"

void BannerClearance::Start() {
    rest_.clear();
    // An unset widget still takes a place, which keeps both lists on the same index.
    for (const platform::Ref<platform::RectTransform>& widget : widgets)
        rest_.push_back(widget ? widget->anchoredPosition() : platform::Vec2{});
}

void BannerClearance::LateUpdate() {
    // No banner, no lift: the screen's size is asked for only while one shows.
    const float share = AdAssignment::BottomBannerShare();
    const float height = share != 0 && screen ? screen->rect().height : 0;
    const float lift = std::round(share * height);
    if (lift == lift_) return;
    lift_ = lift;
    // Set from the resting position, so lifts never add up and a lift of 0 restores it.
    for (size_t i = 0; i < widgets.size() && i < rest_.size(); ++i)
        if (widgets[i]) widgets[i]->anchoredPosition({rest_[i].x, rest_[i].y + lift});
    platform::Trace::Emit("layout", {{"path", gameObject().name()}, {"lift", lift}});
}
