#pragma once
// Where frames are drawn: a window or an offscreen surface, both behind one SDL_Renderer so that
// every draw call takes the same path whichever kind is in use.
#include <string>

#include "platform/render/PixelBuffer.h"

struct SDL_Renderer;

namespace platform {

struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

class RenderTarget {
public:
    RenderTarget() = default;
    virtual ~RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    virtual SDL_Renderer* sdl() const = 0;
    // Shows the finished frame; for a window the next frame starts undefined.
    virtual void Present() = 0;

    // The drawable size in pixels (larger than the window's size on high-DPI screens).
    PixelSize size() const;
    // The frame drawn so far; read it before Present on a window.
    PixelBuffer Capture() const;
    // The frame drawn so far as a PNG file; false, with an error line naming the file, on failure.
    [[nodiscard]] bool SavePng(const std::string& path) const;
};

}  // namespace platform
