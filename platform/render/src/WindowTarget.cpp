/*
 * Opens the program's window with a renderer for it, and switches vsync and fullscreen while it
 * runs. The constructor brings up the video subsystem, the window and the renderer in that order,
 * and the destructor takes them down in reverse. Failing to open throws, while a later change that
 * fails logs a warning and leaves the recorded state as it was.
 */
#include "platform/render/WindowTarget.h"

#include <SDL.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace platform {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("render: cannot " + what + ": " + SDL_GetError());
}

}  // namespace

WindowTarget::WindowTarget(const WindowSettings& settings) : vsync_(settings.vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("start the video subsystem");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.size.width, settings.size.height, flags);
    if (!window_) {
        // The destructor does not run when a constructor throws, so each failure undoes the
        // earlier steps itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("open a window");
    }
    // The graphics card where there is one; SDL's software renderer otherwise, which draws the
    // same pictures more slowly.
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // The -1 lets SDL take the first driver that supports the flags.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) {
        Log::Info(std::string("render: no accelerated renderer (") + SDL_GetError() +
                  "), drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
    }
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("make the window's renderer");
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        Log::Info(std::string("render: window drawn by ") + info.name);
    if (settings.fullscreen) fullscreen(true);
}

WindowTarget::~WindowTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowTarget::Present() {
    SDL_RenderPresent(renderer_);
}

// Seconds from one refresh to the next: 144 Hz gives about 0.0069. SDL reports a rate of 0 when it
// does not know, and 60 Hz is assumed then.
double WindowTarget::refreshInterval() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

PixelSize WindowTarget::windowSize() const {
    PixelSize out;
    SDL_GetWindowSize(window_, &out.width, &out.height);
    return out;
}

void WindowTarget::windowSize(PixelSize value) {
    SDL_SetWindowSize(window_, value.width, value.height);
}

void WindowTarget::vsync(bool value) {
    if (SDL_RenderSetVSync(renderer_, value ? 1 : 0) != 0) {
        Log::Warning(std::string("render: cannot change vsync: ") + SDL_GetError());
        return;
    }
    // Recorded after SDL accepts the change, so that vsync_ does not claim a setting that was
    // refused.
    vsync_ = value;
}

// Fullscreen here is a borderless window laid over its current display, so the display's own mode
// does not change.
void WindowTarget::fullscreen(bool value) {
    // Entering twice would save the fullscreen bounds as the ones to restore.
    if (value == fullscreen_) return;
    if (value) {
        SDL_Rect screen;
        const int display = SDL_GetWindowDisplayIndex(window_);
        // Checked before the window is touched, so a failure leaves it as it was.
        if (display < 0 || SDL_GetDisplayBounds(display, &screen) != 0) {
            Log::Warning(std::string("render: cannot change fullscreen: ") + SDL_GetError());
            return;
        }
        // Position and size are saved before the border goes and the window grows, as leaving
        // fullscreen relies on them.
        SDL_GetWindowPosition(window_, &restoreX_, &restoreY_);
        restoreSize_ = windowSize();
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
        SDL_RaiseWindow(window_);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, restoreSize_.width, restoreSize_.height);
        SDL_SetWindowPosition(window_, restoreX_, restoreY_);
    }
    fullscreen_ = value;
    // Read back rather than assumed, since the system may not grant the size asked for.
    const PixelSize now = windowSize();
    Log::Info(std::string("render: ") + (value ? "fullscreen" : "windowed") + " at " + std::to_string(now.width) +
              "x" + std::to_string(now.height));
    Trace::Emit("window", {{"fullscreen", value}, {"width", now.width}, {"height", now.height}});
}

}  // namespace platform
