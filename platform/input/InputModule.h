#pragma once
// Input's share of the frame's first step. SDL's events (when SDL's event queue runs) become
// presses and releases of the event system: the mouse's left button is pointer -1, every finger
// its own pointer from 0, every bound key its own pointer below -1, so that two players and
// chords work on one screen. Events that SDL makes up from another device (mouse events from
// touches, touches from the mouse) are skipped, so that one touch presses once. The window's
// close request quits the engine.
//
// The script's input takes the same paths: `tap X Y`, in pixels from the top left as SDL gives
// them, presses and releases a free finger there; `key NAME` presses and releases the key
// through the bindings, or the navigation between buttons (see ButtonNavigation.h). A headless
// run has no SDL events, and the script still works.
#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/input/FingerPointers.h"
#include "platform/input/KeyCode.h"

union SDL_Event;

namespace platform {

class EventSystem;

class InputModule : public EngineModule, public ScriptInput {
public:
    InputModule(Engine& engine, EventSystem& events) : engine_(engine), events_(events) {}

    void BeginFrame() override;
    // Window events still come while the application is paused; presses and keys do not reach
    // the game until it is back.
    void WhilePaused() override { BeginFrame(); }
    void HandleEvent(const SDL_Event& event);
    // Window events (focus, minimizing), the app's going to the background and back, and key
    // presses go here too, before the bindings, for the window's own controls.
    void windowListener(std::function<void(const SDL_Event&)> listener) {
        windowListener_ = std::move(listener);
    }

    void Tap(float x, float y) override;
    // A name that names no key is a warning.
    void Key(const std::string& name) override;
    bool Reaches(GameObject& target) override;

    // Where the mouse or the latest finger was, in pixels from the bottom left.
    Vec2 mousePosition() const { return mousePosition_; }

private:
    void keyDown(KeyCode key, bool shift);
    void keyUp(KeyCode key);

    Engine& engine_;
    EventSystem& events_;
    FingerPointers fingers_;
    Vec2 mousePosition_;
    std::function<void(const SDL_Event&)> windowListener_;
};

}  // namespace platform
