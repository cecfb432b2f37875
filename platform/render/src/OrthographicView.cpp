/*
 * Maps world units to pixels for a view whose half height is orthographicSize.
 */
#include "platform/render/OrthographicView.h"

namespace platform {

float OrthographicView::PixelsPerUnit(int pixelHeight) const {
    return orthographicSize > 0 ? static_cast<float>(pixelHeight) / (2 * orthographicSize) : 0;
}

Affine2D OrthographicView::WorldToPixels(int pixelWidth, int pixelHeight) const {
    const float scale = PixelsPerUnit(pixelHeight);
    const Vec2 middle{static_cast<float>(pixelWidth) / 2, static_cast<float>(pixelHeight) / 2};
    // Applied right to left. With 600 pixels of height and size 5 the scale is 60, and the
    // negative y turns world up into screen up.
    return Affine2D::Translation(middle) * Affine2D::Scale({scale, -scale}) *
           Affine2D::Translation({-centre.x, -centre.y});
}

}  // namespace platform
