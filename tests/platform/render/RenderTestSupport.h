/*
 * Gives render tests a way to make input images, draw them without a display and read back the
 * result. A test usually creates a ScratchDir, writes PNGs into it, loads them through
 * ImageAssets, draws with an offscreen renderer and compares captured pixels with the named
 * colours. The image cache and the log listener are process-wide, so the two guard classes restore
 * them when they go out of scope.
 */
#pragma once
// Shared pieces of the render tests: an offscreen renderer, PNG files made on the fly in a
// scratch directory, and the log lines a test provokes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Renderer.h"
#include "platform/render/src/ImageAssets.h"

namespace platform::testing {

inline constexpr Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
    white{255, 255, 255, 255}, black{0, 0, 0, 255}, magenta{255, 0, 255, 255};

inline std::unique_ptr<Renderer> MakeOffscreen(PixelSize size = {1280, 720}) {
    return std::make_unique<Renderer>(std::make_unique<OffscreenTarget>(size));
}

// Returns void because ASSERT_EQ needs it. A failed save marks the test as failed but leaves only
// this function, so the caller still goes on.
inline void WritePng(const std::string& path, int width, int height,
                     const std::function<Color32(int x, int y)>& colourAt) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Color32*>(surface->pixels);
    // The pitch is in bytes and a row may be padded, so the row step is pitch / 4 pixels and not
    // the width.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[y * surface->pitch / 4 + x] = colourAt(x, y);
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

inline PixelBuffer ReadPng(const std::string& path) {
    PixelBuffer out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // A file that can't be read gives an empty buffer, which a comparison with a real frame then
    // reports as a difference.
    if (!loaded) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    out.width = rgba->w;
    out.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Copies row by row, as the rows in the surface may be padded while those in the buffer
        // are packed.
        const auto* row =
            reinterpret_cast<const Color32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        out.pixels.insert(out.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return out;
}

// A scratch directory of the test's own, removed when the test ends.
class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running at once apart, and the counter keeps
        // directories within one process apart.
        path_ = std::filesystem::temp_directory_path() /
                ("lumbra-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        // Empties the shared image cache before the files go, so no later test finds an image or
        // an undecoded texture left from this directory.
        ImageAssets::Clear();
        std::filesystem::remove_all(path_);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Error lines logged while it lives, kept off standard error.
class LogCapture {
public:
    LogCapture() {
        Log::quiet(true);
        // The listener holds this object's address, so a capture must stay where it was made.
        // There is one listener at a time, so captures can't be nested: the inner one's end would
        // leave the outer one deaf.
        Log::listener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() {
        // Unhooks the listener first, while the list it writes to still exists.
        Log::listener({});
        Log::quiet(false);
    }
    std::vector<std::string> errors;
};

// Channels within `tolerance` of each other: blending rounds differently from one path to another.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    // The bound is inclusive: with the default of 2, 158 to 162 pass for 160. Alpha is held to it
    // like the colours.
    const auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    // The unary plus turns each 8-bit channel into an int, which would otherwise be printed as a
    // character.
    return ::testing::AssertionFailure() << "got (" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                         << ", " << +actual.a << "), expected (" << +expected.r << ", "
                                         << +expected.g << ", " << +expected.b << ", " << +expected.a << ")";
}

}  // namespace platform::testing
