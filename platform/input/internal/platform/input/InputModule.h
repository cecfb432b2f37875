#pragma once
// Input's share of the frame's first step. SDL's events (when SDL's event queue runs) become
// presses and releases of the event system: the mouse's left button is pointer -1, every finger
// its own pointer from 0, every bound key its own pointer below -1, so that two players and
// chords work on one screen. Events that SDL makes up from another device (mouse events from
// touches, touches from the mouse) are skipped, so that one touch presses once. The window's
// close request quits the engine.
//
// A pointer moved while down goes to the event system (drags of scroll lists), and so does the
// mouse wheel; Page Up and Page Down scroll the scroll list shown last by a window of rows.
//
// Game controllers (see Gamepads.h) come and go with SDL's controller events once
// StartGamepads has started SDL's controller subsystem; their buttons press through the pad
// bindings, each pad button of each player its own pointer below -999; the sticks, D-pad,
// shoulders and A move between buttons and press them where a screen has a navigation. A pad
// that goes away lets go of what it held, without a click.
//
// The script's input takes the same paths: `tap X Y`, in pixels from the top left as SDL gives
// them, presses and releases a free finger there; `drag X1 Y1 X2 Y2 SECONDS` puts a free finger
// down at the first point, moves it a step at the start of every frame along the line to the
// second, where it lifts when the seconds are over; `wheel N` turns the wheel where the mouse
// or the last finger was; `key NAME` presses and releases the key through an armed key capture,
// the bindings, or the navigation between buttons (see KeyCapture.h, ButtonNavigation.h); `pad
// BUTTON N` the button of player N's pad, whether or not a pad is plugged in. A headless run has
// no SDL events, and the script still works.
//
// Every press, move and release is delivered with the instant it happened (PressInstant.h): an
// event's, by SDL's timestamp of it; a script line's, by the line's own time; a scripted drag's
// moves at their frames' time and its lift at the drag's end.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/input/FingerPointers.h"
#include "platform/input/Gamepads.h"
#include "platform/input/InputMode.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PadButton.h"

union SDL_Event;

namespace platform {

class EventSystem;

class InputModule : public EngineModule, public ScriptInput {
public:
    InputModule(Engine& engine, EventSystem& events) : engine_(engine), events_(events) { InputMode::Start(); }
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    // Starts SDL's game controller subsystem: the pads plugged in come as events at once, later
    // ones as they are plugged in. False, with a warning, when SDL cannot start it.
    bool StartGamepads();
    Gamepads& gamepads() { return pads_; }

    void BeginFrame() override;
    // Window events and pads coming and going still come while the application is paused;
    // presses, keys and pad buttons do not reach the game until it is back.
    void WhilePaused() override { BeginFrame(); }
    void HandleEvent(const SDL_Event& event);
    // Window events (focus, minimizing), the app's going to the background and back, and key
    // presses go here too, before the bindings, for the window's own controls.
    void windowListener(std::function<void(const SDL_Event&)> listener) {
        windowListener_ = std::move(listener);
    }

    void Tap(float x, float y) override;
    // A drag begun while another goes on lifts the other where it has got to.
    void Drag(float x1, float y1, float x2, float y2, double seconds) override;
    void Wheel(int notches) override;
    // A name that names no key is a warning.
    void Key(const std::string& name) override;
    bool Reaches(GameObject& target) override;
    // F11 to the window's listener; false without a window or for another key.
    bool WindowKey(const std::string& name) override;
    // A name that names no pad button is a warning.
    void Pad(const std::string& button, int player) override;

    // Where the mouse or the latest finger was, in pixels from the bottom left.
    Vec2 mousePosition() const { return mousePosition_; }

private:
    void keyDown(KeyCode key, bool shift);
    // A key or pad press turns the input mode to keys; true when it came after touches and is
    // one of a live navigation's, which it then only shows.
    bool revealsFocus(bool navigates);
    void keyUp(KeyCode key);
    void padDown(int player, PadButton button);
    void padUp(int player, PadButton button);
    void padAdded(int deviceIndex);
    void padRemoved(std::int32_t instanceId);
    void stickMoved(std::int32_t instanceId, int axis, int value);
    // Moves the script's drag to where its time has come to, lifting it at its end.
    void advanceDrag();
    void endDrag(Vec2 at);

    Engine& engine_;
    EventSystem& events_;
    FingerPointers fingers_;
    Gamepads pads_;
    bool gamepadsStarted_ = false;
    // Each stick axis of each pad: -1 or 1 while pushed that way, 0 at rest.
    std::map<std::int32_t, std::array<int, 4>> sticks_;
    Vec2 mousePosition_;
    bool pointerPlaced_ = false;
    struct ScriptDrag {
        Vec2 from, to;  // pixels from the bottom left
        double start = 0, seconds = 0;  // on the run's clock
        int pointer = 0;
    };
    std::optional<ScriptDrag> drag_;
    std::function<void(const SDL_Event&)> windowListener_;
};

}  // namespace platform
