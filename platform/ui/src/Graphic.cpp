/*
 * Gives a graphic its drawn colour, the product of colour and tint per channel, and notes a layout
 * change from liveChanged.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/LayoutChanges.h"
#include "platform/ui/RectLayout.h"

namespace platform {

Color Graphic::drawnColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

Rect Graphic::rect() const {
    return LocalRect(gameObject());
}

}  // namespace platform

namespace platform {

void Graphic::liveChanged(bool) {
    LayoutChanges::Note();
}

}  // namespace platform
