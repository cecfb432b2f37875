#pragma once
// A screenshot the game wrote, read back for tests that look at what the player sees.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/render/PixelBuffer.h"

namespace platform::test {

// The picture's pixels, rows from the top; nullopt when it cannot be read.
inline std::optional<PixelBuffer> ReadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    PixelBuffer out{rgba->w, rgba->h, {}};
    out.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y * rgba->w)], static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

// Pixels of the rectangle (from the top left) within `tolerance` of `colour` in every channel.
inline int CountNear(const PixelBuffer& picture, int x0, int y0, int x1, int y1, Color32 colour, int tolerance = 24) {
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(picture.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(picture.width, x1); ++x) {
            const Color32 p = picture.at(x, y);
            if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                std::abs(p.b - colour.b) <= tolerance)
                ++count;
        }
    return count;
}

}  // namespace platform::test
