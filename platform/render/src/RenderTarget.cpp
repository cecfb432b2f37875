/*
 * Reads the rendered frame back from SDL and saves it as a PNG. SavePng wraps the captured pixels
 * in a surface, encodes that into a string and then writes the string to disk. Failures are
 * logged, and a failed encode or write also makes SavePng return false.
 */
#include "platform/render/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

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
    frame.pixels.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    // The pitch is bytes per row, so with four-byte pixels a width of 640 gives 2560. Color32 has
    // to match RGBA32's byte order.
    if (SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             pixels.width * static_cast<int>(sizeof(Color32))) != 0)
        Log::Error(std::string("render: cannot read the frame back: ") + SDL_GetError());
    return frame;
}

bool RenderTarget::SavePng(const std::string& path) const {
    PixelBuffer frame = Capture();
    // The surface borrows the buffer instead of copying it, so frame must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height, 32,
                                           frame.width * static_cast<int>(sizeof(Color32)),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Encoded in memory first: SDL's files do not report what their last writes met.
    std::string png;
    // SDL_FreeRW releases just the struct and does not call close; the bytes belong to png.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> sink(SDL_AllocRW(), SDL_FreeRW);
    if (sink) {
        sink->hidden.unknown.data1 = &png;
        // The sink can only be appended to: -1 reports an unknown size here and a refused seek
        // below.
        sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
        sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        sink->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
            static_cast<std::string*>(context->hidden.unknown.data1)->append(static_cast<const char*>(data),
                                                                            size * count);
            // SDL expects the number of items written, not bytes.
            return count;
        };
        sink->close = [](SDL_RWops*) { return 0; };
    }
    // The 0 keeps the encoder from closing the sink, which its unique_ptr releases.
    if (!surface || !sink || IMG_SavePNG_RW(surface.get(), sink.get(), 0) != 0) {
        Log::Error("render: cannot write the frame to " + path + ": " + IMG_GetError());
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    const int error = errno;
    // Closing flushes what stdio still buffers, so a full disk may show up only here.
    if (file && std::fclose(file) != 0) written = false;
    if (!written) {
        Log::Error("render: cannot write the frame to " + path + ": " + std::strerror(file ? errno : error));
        return false;
    }
    return true;
}

}  // namespace platform
