#pragma once
// A bar showing a value between a minimum and a maximum, left to right. Its fill rect shows the
// value's fraction: through its image's fill amount when that image fills (the rect then spans
// the bar), otherwise by stretching the rect's anchors from 0 to the fraction (so give it a zero
// width beyond them).
// For display; dragging it does nothing.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Slider : public Behaviour {
public:
    Ref<RectTransform> fillRect() const { return fillRect_; }
    void fillRect(RectTransform* value);
    float minValue() const { return minValue_; }
    void minValue(float value);
    float maxValue() const { return maxValue_; }
    void maxValue(float value);
    // Kept between the minimum and the maximum. A change of the value or of the maximum goes
    // into the trace ("slider": path, value, max).
    float value() const { return value_; }
    void value(float value);
    // 0 at the minimum, 1 at the maximum; 0 when the two are equal.
    float normalizedValue() const;

    void OnEnable() override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("fillRect", &Slider::fillRect_), field("minValue", &Slider::minValue_),
                      field("maxValue", &Slider::maxValue_), field("value", &Slider::value_));
    }

private:
    void set(float minValue, float maxValue, float value);
    void showValue();

    Ref<RectTransform> fillRect_;
    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};

}  // namespace platform
