#pragma once
// The part of an image's unit square ((0, 0) top left, (1, 1) bottom right) that a fill shows,
// as triangles for SDL_RenderGeometry.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/ImageStyle.h"

namespace platform {

struct FillShape {
    std::vector<Vec2> points;
    std::vector<int> indices;

    // Empty when nothing shows; the amount is clamped to 0..1.
    static FillShape Of(FillMethod method, float amount);
};

}  // namespace platform
