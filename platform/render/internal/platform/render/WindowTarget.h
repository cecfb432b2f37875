#pragma once
// A resizable, high-DPI aware desktop window. It draws with SDL's software renderer, as the
// offscreen kind does, so a headless screenshot shows exactly what a player sees.
#include <string>

#include "platform/render/RenderTarget.h"

struct SDL_Window;

namespace platform {

struct WindowSettings {
    std::string title = "Lumbra";
    // In screen coordinates; the drawable may have more pixels on a high-DPI screen.
    PixelSize size{1280, 720};
    bool vsync = true;
    bool fullscreen = false;
};

class WindowTarget final : public RenderTarget {
public:
    // Starts the video subsystem; throws std::runtime_error when no window can be opened.
    explicit WindowTarget(const WindowSettings& settings = {});
    ~WindowTarget() override;

    SDL_Renderer* sdl() const override { return renderer_; }
    void Present() override;

    // The window's size in screen coordinates; size() is its drawable size in pixels.
    PixelSize windowSize() const;
    void windowSize(PixelSize value);
    bool vsync() const { return vsync_; }
    // Seconds between the display's refreshes (1/60 where the display does not say).
    double refreshInterval() const;
    void vsync(bool value);
    // Desktop fullscreen: the window, without its frame, covers the whole screen it is on at the
    // desktop's resolution; leaving it puts the window back where it was, at its size. It asks
    // no mode of the window manager, so it fits the screen with any manager or none. Each change
    // goes into the log and the trace ("window": fullscreen, width, height).
    bool fullscreen() const { return fullscreen_; }
    void fullscreen(bool value);
    void ToggleFullscreen() { fullscreen(!fullscreen()); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = true;
    bool fullscreen_ = false;
    int restoreX_ = 0, restoreY_ = 0;
    PixelSize restoreSize_{};
};

}  // namespace platform
