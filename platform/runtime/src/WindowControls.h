#pragma once
// The window's own controls: F11 toggles fullscreen (in a browser the page does, inside the key's
// own event as browsers require); losing focus, minimizing or hiding the
// window (or, on a phone, leaving the app) pauses the application until it comes back. What the
// window's events came to is applied once they have all been read, so that a window that hides
// and shows again within one frame (as some do while opening) pauses nothing.
//
// A screen taller than it is wide (a window, or a headless run's --size, held upright) pauses the
// application too, and shows the page's hint to turn it until it is landscape again; that pause
// goes into the log once ("screen: ..."). Where a page draws its own hint the game draws none.
#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/render/RenderModule.h"
#include "platform/render/WindowTarget.h"

namespace platform {

class WindowControls : public EngineModule {
public:
    // `window` is nullptr for an offscreen run, whose screen can still stand upright.
    WindowControls(Engine& engine, RenderModule& render, WindowTarget* window)
        : engine_(engine), render_(render), window_(window) {}
    void Listen(const SDL_Event& event);
    // After the input module has read the frame's events.
    void BeginFrame() override;
    void WhilePaused() override;
    // Away at once, without waiting for the next frame: a page being hidden or closed gets none.
    void LeaveNow();

private:
    void away(bool value);
    void apply();
    void followShape();

    Engine& engine_;
    RenderModule& render_;
    WindowTarget* window_;
    bool away_ = false;
    bool upright_ = false;
    bool paused_ = false;  // as this module last asked
    PixelSize covered_{};  // the size the hint was last drawn at
    int coverFrames_ = 0;
};

}  // namespace platform
