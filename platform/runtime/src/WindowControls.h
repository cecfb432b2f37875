#pragma once
// The window's own controls: F11 toggles fullscreen (in a browser the page does, inside the key's
// own event as browsers require); losing focus, minimizing or hiding the
// window (or, on a phone, leaving the app) pauses the application until it comes back. What the
// window's events came to is applied once they have all been read, so that a window that hides
// and shows again within one frame (as some do while opening) pauses nothing.
#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/render/WindowTarget.h"

namespace platform {

class WindowControls : public EngineModule {
public:
    WindowControls(Engine& engine, WindowTarget& window) : engine_(engine), window_(window) {}
    void Listen(const SDL_Event& event);
    // After the input module has read the frame's events.
    void BeginFrame() override { apply(); }
    void WhilePaused() override { apply(); }

private:
    void away(bool value);
    void apply();

    Engine& engine_;
    WindowTarget& window_;
    bool away_ = false;
    bool changed_ = false;
};

}  // namespace platform
