/*
 * Holds a label's string and passes it with its look to the painter when there is something to
 * draw.
 */
#include "platform/ui/Text.h"

#include "WidgetPainter.h"
#include "WidgetTrace.h"
#include "platform/ui/LayoutChanges.h"

namespace platform {

void Text::text(std::string value) {
    // Setting the same text again stops here, so it neither notes a layout change nor traces.
    if (value == text_) return;
    text_ = std::move(value);
    LayoutChanges::Note();
    if (Trace::enabled()) TraceWidget(*this, "text", {{"value", text_}});
}

void Text::Draw(WidgetPainter& painter, const Rect& rect, const Affine2D& localToScreen) const {
    if (text_.empty()) return;
    painter.DrawText({.font = font_.str(), .fontSize = fontSize_, .color = drawnColor(), .alignment = alignment_, .overflow = overflow_},
                     text_, rect, localToScreen);
}

}  // namespace platform
