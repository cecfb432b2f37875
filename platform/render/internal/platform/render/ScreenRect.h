#pragma once
// A rectangle in target pixels, y-down from the top left: where screen-space drawing goes.

namespace platform {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ScreenRect&) const = default;
};

}  // namespace platform
