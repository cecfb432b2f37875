#pragma once
// A frame read back from a render target: 8-bit RGBA pixels, rows from the top.
#include <cstdint>
#include <vector>

namespace platform {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Color32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool operator==(const PixelBuffer&) const = default;
};

}  // namespace platform
