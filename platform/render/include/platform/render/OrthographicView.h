#pragma once
// What a 2D orthographic camera sees: the world point at the centre of the target and half the
// view's height in world units. World space is y-up; target pixels are y-down from the top left.
#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"

namespace platform {

struct OrthographicView {
    Vec2 centre;
    float orthographicSize = 5;

    // World units to pixels of a target of this size; the centre lands between the middle pixels.
    Affine2D WorldToPixels(int pixelWidth, int pixelHeight) const;
    float PixelsPerUnit(int pixelHeight) const;
};

}  // namespace platform
