#pragma once
// How an image is laid down: tint (alpha included), blending, and how much of it a fill shows.
#include "platform/core/Math.h"

namespace platform {

enum class BlendMode { Alpha, Additive };

enum class FillMethod {
    None,
    // From the left edge rightwards.
    Horizontal,
    // Clockwise from twelve o'clock around the image's centre.
    Radial360,
};

struct ImageStyle {
    Color tint{};
    BlendMode blend = BlendMode::Alpha;
    FillMethod fill = FillMethod::None;
    // 0 shows nothing, 1 the whole image.
    float fillAmount = 1;
    constexpr bool operator==(const ImageStyle&) const = default;
};

}  // namespace platform
