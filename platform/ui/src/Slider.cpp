/*
 * Keeps a value inside a range and shows it by stretching or filling another rectangle. The range
 * and value setters pass through set(), which clamps, stores and then redraws only if something
 * changed.
 */
#include "platform/ui/Slider.h"

#include "WidgetTrace.h"
#include "platform/ui/Image.h"

namespace platform {

void Slider::fillRect(RectTransform* value) {
    fillRect_ = value;
    showValue();
}

void Slider::minValue(float value) {
    set(value, maxValue_, value_);
}

void Slider::maxValue(float value) {
    set(minValue_, value, value_);
}

void Slider::value(float value) {
    set(minValue_, maxValue_, value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it shows as nothing filled.
    if (maxValue_ == minValue_) return 0;
    const float fraction = (value_ - minValue_) / (maxValue_ - minValue_);
    return fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction);
}

void Slider::OnEnable() {
    set(minValue_, maxValue_, value_);
    // set() skips the redraw when the stored numbers already fit, so enabling asks for it
    // outright.
    showValue();
}

void Slider::set(float minValue, float maxValue, float value) {
    // Below the minimum wins over above the maximum when the two cross.
    const float kept = value < minValue ? minValue : (value > maxValue ? maxValue : value);
    const bool traced = kept != value_ || maxValue != maxValue_;
    const bool changed = traced || minValue != minValue_;
    minValue_ = minValue;
    maxValue_ = maxValue;
    value_ = kept;
    if (changed) showValue();
    if (traced && Trace::enabled()) TraceWidget(*this, "slider", {{"value", value_}, {"max", maxValue_}});
}

void Slider::showValue() {
    RectTransform* fill = fillRect_.get();
    if (!fill) return;
    float reach = normalizedValue();
    // A filling image takes the fraction itself and spans the full width: 30 in 0 to 120 gives
    // fillAmount 0.25 and a right anchor of 1. Otherwise the right anchor becomes 0.25.
    if (Image* image = fill->GetComponent<Image>(); image && image->fillMethod() != ImageFill::None) {
        image->fillAmount(reach);
        reach = 1;
    }
    fill->anchorMin({0, fill->anchorMin().y});
    fill->anchorMax({reach, fill->anchorMax().y});
}

}  // namespace platform
