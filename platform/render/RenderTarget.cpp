/*
 * Reads the rendered frame back from SDL into memory and writes it out as a PNG. SavePng builds on
 * Capture, which takes its dimensions from size, so all three agree on the output's pixel size.
 */
#include "platform/render/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/core/Log.h"

namespace platform {

PixelSize RenderTarget::size() const {
    PixelSize out;
    SDL_GetRendererOutputSize(sdl(), &out.width, &out.height);
    return out;
}

PixelBuffer RenderTarget::Capture() const {
    PixelBuffer frame;
    const PixelSize pixels = size();
    frame.width = pixels.width;
    frame.height = pixels.height;
    // Rows are packed without padding, so the pitch passed below is the width times the pixel
    // size: 640 four-byte pixels make 2560 bytes.
    frame.pixels.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    if (SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             pixels.width * static_cast<int>(sizeof(Color32))) != 0)
        Log::Error(std::string("render: cannot read the frame back: ") + SDL_GetError());
    return frame;
}

bool RenderTarget::SavePng(const std::string& path) const {
    PixelBuffer frame = Capture();
    // The surface borrows the frame's pixels instead of copying them, so `frame` is declared first
    // and is destroyed after it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height, 32,
                                           frame.width * static_cast<int>(sizeof(Color32)),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("render: cannot write the frame to " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
