#pragma once
// The one place where the user interface meets the render module: widgets hand over their look,
// their rectangle and how their units map to the screen, and this draws them on the target.
#include <string_view>

#include "platform/render/Affine2D.h"
#include "platform/ui/Rect.h"
#include "platform/ui/WidgetLook.h"

namespace platform {

class Renderer;

class WidgetPainter {
public:
    explicit WidgetPainter(Renderer& renderer) : renderer_(renderer) {}

    // `localToScreen` takes the widget's units to screen pixels from the bottom left. A sprite
    // with a border, not filled, is drawn sliced.
    void DrawImage(const ImageLook& look, const Rect& rect, const Affine2D& localToScreen);
    // Labels keep upright and take the bounds of their rectangle.
    void DrawText(const TextLook& look, std::string_view text, const Rect& rect,
                  const Affine2D& localToScreen);

private:
    void drawSliced(const ImageLook& look, const Rect& rect, const Affine2D& localToScreen);

    Renderer& renderer_;
};

}  // namespace platform
