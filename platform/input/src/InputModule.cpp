#include "platform/input/InputModule.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "PadBindings.h"
#include "platform/core/Log.h"
#include "platform/core/PressInstant.h"
#include "platform/core/Screen.h"
#include "platform/core/Trace.h"
#include "platform/input/ButtonNavigation.h"
#include "platform/input/InputMode.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyCapture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollList.h"

namespace platform {
namespace {

constexpr int mousePointer = -1;
// Script taps are fingers of a touch device no hardware has.
constexpr std::int64_t scriptTouch = std::numeric_limits<std::int64_t>::min();
// The script's drag is a finger of its own, so a tap while it is down presses beside it.
constexpr std::int64_t kDragFinger = 1;

int keyPointer(KeyCode key) {
    // Scancode 4 gives -6. SDL's scancodes stay below 512, so keys end at -513, clear of the pads'
    // numbers from -1000 down.
    return -2 - key.scancode();
}

int padPointer(int player, PadButton button) {
    // Each player has a block of kCount numbers, so the same button on two pads makes two pointers
    // that can be held at once.
    return -1000 - player * PadButton::kCount - button.code();
}

// A stick counts as pushed past half way, and as back at rest under a third, so that a stick
// held near the line does not press over and over.
constexpr int kStickPushed = 16384;
// Values between the two limits leave the stick as it was: after a push at 20000, 12000 still
// counts as pushed and 9000 as let go, while 12000 coming from rest presses nothing.
constexpr int kStickRest = 10923;

// The stick push of one direction of an axis (left x, left y, right x, right y).
PadButton stickPush(int axis, int direction) {
    const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    using Stick = PadButton::Stick;
    // SDL's y axes grow downwards.
    if (vertical) return PadButton::Of(direction < 0 ? Stick::Up : Stick::Down);
    return PadButton::Of(direction < 0 ? Stick::Left : Stick::Right);
}

// Place of an axis among a pad's four remembered stick states; -1 for the others, such as
// triggers, which stickMoved ignores.
int stickSlot(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return 0;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return 1;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return 2;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return 3;
        default:
            return -1;
    }
}

// From pixels down from the top left to pixels up from the bottom left.
Vec2 fromTopLeft(float x, float y) {
    return {x, static_cast<float>(Screen::height()) - y};
}

// Mouse positions come in window coordinates, which a high-DPI screen has fewer of than pixels.
Vec2 mousePoint(Uint32 windowId, int x, int y) {
    // In a 400 by 300 window over an 800 by 600 pixel screen, (100, 50) scales to (200, 100) and
    // flips to (200, 500). The sizes stay 0 when the window is not found, and the scale is then 1.
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    const float sx = width > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(width) : 1;
    const float sy = height > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(height) : 1;
    return fromTopLeft(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
}

// Fingers come as fractions of the window.
Vec2 fingerPoint(const SDL_TouchFingerEvent& finger) {
    return fromTopLeft(finger.x * static_cast<float>(Screen::width()),
                       finger.y * static_cast<float>(Screen::height()));
}

}  // namespace

InputModule::~InputModule() {
    // The pads must be closed while SDL's controller subsystem still runs. The member's own
    // destructor comes after this body, too late for that, and finds nothing left to close.
    pads_.CloseAll();
    if (gamepadsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool InputModule::StartGamepads() {
    // SDL counts the starts of a subsystem, so one start is kept to match the one quit in the
    // destructor.
    if (gamepadsStarted_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("input: no game controllers (") + SDL_GetError() + ")");
        return false;
    }
    gamepadsStarted_ = true;
    return true;
}

// SDL stamps every event with its clock in milliseconds as the event reaches its queue; the
// frame's clock was read just before this step. A press happened that long before the frame.
void InputModule::BeginFrame() {
    if (drag_ && !engine_.paused()) advanceDrag();
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    const Uint32 now = SDL_GetTicks();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const auto age = static_cast<Sint32>(now - event.common.timestamp);
        const PressInstant at(PressInstant::RealAge{age / 1000.0});
        HandleEvent(event);
    }
}

void InputModule::HandleEvent(const SDL_Event& event) {
    const bool press = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP ||
                       event.type == SDL_KEYUP || event.type == SDL_CONTROLLERBUTTONDOWN ||
                       event.type == SDL_CONTROLLERBUTTONUP || event.type == SDL_CONTROLLERAXISMOTION;
    if (press && engine_.paused()) return;
    switch (event.type) {
        case SDL_QUIT:
            engine_.Quit();
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            mousePosition_ = mousePoint(event.motion.windowID, event.motion.x, event.motion.y);
            pointerPlaced_ = true;
            if (event.motion.state & SDL_BUTTON_LMASK) events_.Move(mousePointer, mousePosition_);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID || engine_.paused()) break;
            events_.Wheel(mousePosition_,
                          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mousePosition_ = mousePoint(event.button.windowID, event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                events_.Press(mousePointer, mousePosition_);
            else
                events_.Release(mousePointer, mousePosition_);
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            mousePosition_ = fingerPoint(event.tfinger);
            if (const auto pointer = fingers_.Held(event.tfinger.touchId, event.tfinger.fingerId))
                events_.Move(*pointer, mousePosition_);
            break;
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            InputMode::Touched();
            mousePosition_ = fingerPoint(event.tfinger);
            events_.Press(fingers_.Down(event.tfinger.touchId, event.tfinger.fingerId), mousePosition_);
            break;
        case SDL_FINGERUP:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            mousePosition_ = fingerPoint(event.tfinger);
            if (const auto pointer = fingers_.Up(event.tfinger.touchId, event.tfinger.fingerId))
                events_.Release(*pointer, mousePosition_);
            break;
        case SDL_WINDOWEVENT:
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            if (windowListener_) windowListener_(event);
            break;
        case SDL_KEYDOWN:
            if (windowListener_) windowListener_(event);
            if (!event.key.repeat && !engine_.paused())
                keyDown(KeyCode::FromScancode(event.key.keysym.scancode), (event.key.keysym.mod & KMOD_SHIFT) != 0);
            break;
        case SDL_KEYUP:
            keyUp(KeyCode::FromScancode(event.key.keysym.scancode));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            padAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const int player = pads_.playerOf(event.cbutton.which)) {
                const PadButton button = PadButton::FromCode(event.cbutton.button);
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                    padDown(player, button);
                else if (pads_.attached(event.cbutton.which))
                    padUp(player, button);
                else
                    // SDL lets go of a pulled-out pad's buttons before it says the pad is gone.
                    events_.Cancel(padPointer(player, button));
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            stickMoved(event.caxis.which, event.caxis.axis, event.caxis.value);
            break;
        default:
            break;
    }
}

void InputModule::Tap(float x, float y) {
    mousePosition_ = fromTopLeft(x, y);
    pointerPlaced_ = true;
    const int pointer = fingers_.Down(scriptTouch, 0);
    events_.Press(pointer, mousePosition_);
    events_.Release(pointer, mousePosition_);
    fingers_.Up(scriptTouch, 0);
}

void InputModule::Drag(float x1, float y1, float x2, float y2, double seconds) {
    if (drag_) endDrag(mousePosition_);
    mousePosition_ = fromTopLeft(x1, y1);
    pointerPlaced_ = true;
    const int pointer = fingers_.Down(scriptTouch, kDragFinger);
    // It starts at its line's own instant, however late in the frame the line comes.
    const double late = engine_.clock().realtime - PressInstant::CurrentRealtime();
    drag_ = ScriptDrag{mousePosition_, fromTopLeft(x2, y2), engine_.clock().runtime - late, seconds, pointer};
    events_.Press(pointer, mousePosition_);
    advanceDrag();
}

void InputModule::advanceDrag() {
    const ScriptDrag& drag = *drag_;
    const double now = engine_.clock().runtime;
    const double done = drag.seconds > 0 ? (now - drag.start) / drag.seconds : 1;
    const float share = static_cast<float>(std::clamp(done, 0.0, 1.0));
    // The finger is where the drag has got to at the frame, or at its end when that came
    // earlier in the step: the move (and the lift) happened then.
    const PressInstant instant(PressInstant::RealAge{now - std::min(now, drag.start + drag.seconds)});
    const Vec2 at{drag.from.x + (drag.to.x - drag.from.x) * share, drag.from.y + (drag.to.y - drag.from.y) * share};
    if (share > 0) {
        mousePosition_ = at;
        events_.Move(drag.pointer, at);
    }
    if (done >= 1 - 1e-9) endDrag(at);
}

void InputModule::endDrag(Vec2 at) {
    events_.Release(drag_->pointer, at);
    fingers_.Up(scriptTouch, kDragFinger);
    drag_.reset();
}

// Before any pointer has been anywhere, the wheel turns over the middle of the screen.
void InputModule::Wheel(int notches) {
    events_.Wheel(pointerPlaced_ ? mousePosition_ : Vec2{Screen::width() / 2.0f, Screen::height() / 2.0f}, notches);
}

bool InputModule::WindowKey(const std::string& name) {
    const std::optional<KeyCode> key = KeyCode::Named(name);
    if (!key || !windowListener_ || key->scancode() != SDL_SCANCODE_F11) return false;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(key->scancode());
    windowListener_(event);
    return true;
}

void InputModule::Key(const std::string& name) {
    const std::optional<KeyCode> key = KeyCode::Named(name);
    if (!key) {
        Log::Warning("input: no key is named '" + name + "'");
        return;
    }
    // The window's own keys (F11) answer a script's key as they answer the keyboard's.
    WindowKey(name);
    keyDown(*key, false);
    keyUp(*key);
}

void InputModule::Pad(const std::string& name, int player) {
    const std::optional<PadButton> button = PadButton::Named(name);
    if (!button) {
        Log::Warning("input: no pad button is named '" + name + "'");
        return;
    }
    padDown(player, *button);
    padUp(player, *button);
}

// A key presses the first of its targets that nothing covers: under a full-screen ad, Escape
// finds the ad's close button and the game's keys find nothing.
void InputModule::keyDown(KeyCode key, bool shift) {
    if (KeyCapture::Take(engine_, key)) return;
    // After touches, the first key of the navigation only shows where its focus is.
    if (revealsFocus(ButtonNavigation::Handles(key))) return;
    if (key.scancode() == SDL_SCANCODE_PAGEUP || key.scancode() == SDL_SCANCODE_PAGEDOWN) {
        if (ScrollList* list = ScrollList::Find(engine_))
            list->Scroll(key.scancode() == SDL_SCANCODE_PAGEUP ? -list->rows : list->rows);
        return;
    }
    if (ButtonNavigation::Handles(key))
        if (ButtonNavigation* navigation = ButtonNavigation::Find(engine_)) {
            if (GameObject* target = navigation->Key(key, shift, events_)) events_.Press(keyPointer(key), *target);
            return;
        }
    const auto uncovered = [this](const GameObject& target) { return events_.Reaches(target); };
    if (GameObject* target = KeyBindings::Find(engine_, key, uncovered))
        events_.Press(keyPointer(key), *target);
}

bool InputModule::revealsFocus(bool navigates) {
    const bool touching = InputMode::touch();
    InputMode::Pressed();
    return touching && navigates && ButtonNavigation::Find(engine_);
}

bool InputModule::Reaches(GameObject& target) {
    return events_.Reaches(target);
}

void InputModule::keyUp(KeyCode key) {
    // No target is looked up again: the pointer number alone ties the release to its press, even
    // if the bindings have changed since.
    events_.Release(keyPointer(key));
}

void InputModule::padDown(int player, PadButton button) {
    if (revealsFocus(ButtonNavigation::Handles(button))) return;
    if (ButtonNavigation::Handles(button))
        if (ButtonNavigation* navigation = ButtonNavigation::Find(engine_)) {
            if (GameObject* target = navigation->Pad(button, events_))
                events_.Press(padPointer(player, button), *target);
            return;
        }
    // As for keys: what an open ad covers is out of the pads' reach.
    const auto uncovered = [this](const GameObject& target) { return events_.Reaches(target); };
    if (GameObject* target = PadBindings::Find(engine_, button, player, uncovered))
        events_.Press(padPointer(player, button), *target);
}

void InputModule::padUp(int player, PadButton button) {
    events_.Release(padPointer(player, button));
}

void InputModule::padAdded(int deviceIndex) {
    const int player = pads_.Open(deviceIndex);
    if (!player) return;
    const std::string name = pads_.nameOf(player);
    Log::Info("input: pad " + std::to_string(player) + " connected (" + name + ")");
    if (Trace::enabled()) Trace::Emit("pad", {{"player", player}, {"connected", true}, {"name", name}});
}

void InputModule::padRemoved(std::int32_t instanceId) {
    const int player = pads_.Close(instanceId);
    sticks_.erase(instanceId);
    if (!player) return;
    for (int code = 0; code < PadButton::kCount; ++code)
        events_.Cancel(padPointer(player, PadButton::FromCode(code)));
    Log::Info("input: pad " + std::to_string(player) + " disconnected");
    if (Trace::enabled()) Trace::Emit("pad", {{"player", player}, {"connected", false}});
}

void InputModule::stickMoved(std::int32_t instanceId, int axis, int value) {
    const int slot = stickSlot(axis);
    const int player = pads_.playerOf(instanceId);
    if (slot < 0 || !player) return;
    // The last direction acted on: -1, 0 or 1. A reference, so that the assignment below is
    // remembered for the next event.
    int& pushed = sticks_[instanceId][static_cast<size_t>(slot)];
    int next = pushed;
    if (value >= kStickPushed)
        next = 1;
    else if (value <= -kStickPushed)
        next = -1;
    else if (value > -kStickRest && value < kStickRest)
        next = 0;
    if (next == pushed) return;
    // A stick thrown straight from left to right can skip the rest zone, so the old direction is
    // let go before the new one is pressed.
    if (pushed != 0) padUp(player, stickPush(axis, pushed));
    pushed = next;
    if (pushed != 0) padDown(player, stickPush(axis, pushed));
}

}  // namespace platform
