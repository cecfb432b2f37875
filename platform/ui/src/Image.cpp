/*
 * Keeps an image's fill amount within 0 to 1 and passes its look to the painter.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "WidgetPainter.h"
#include "WidgetTrace.h"

namespace platform {

void Image::fillAmount(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 on a full image changes nothing, and repeating a
    // value leaves no trace entry.
    if (value == fillAmount_) return;
    fillAmount_ = value;
    if (Trace::enabled()) TraceWidget(*this, "image", {{"fill", value}});
}

void Image::Draw(WidgetPainter& painter, const Rect& rect, const Affine2D& localToScreen) const {
    painter.DrawImage({.sprite = sprite_.get(),
                       .color = drawnColor(),
                       .fill = fillMethod_,
                       .fillAmount = fillAmount_,
                       .fillOrigin = fillOrigin_},
                      rect, localToScreen);
}

}  // namespace platform
