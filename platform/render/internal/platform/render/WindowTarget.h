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
    void vsync(bool value);
    // Desktop fullscreen: the window covers the screen at the desktop's resolution.
    bool fullscreen() const;
    void fullscreen(bool value);
    void ToggleFullscreen() { fullscreen(!fullscreen()); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = true;
};

}  // namespace platform
