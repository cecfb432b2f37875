#pragma once
// Pointer events: components that react to a finger or mouse press, release and click
// implement PointerHandler. A press goes to the nearest object up the hierarchy that handles it.
#include "platform/core/Math.h"

namespace platform {

class GameObject;

struct PointerEvent {
    Vec2 position;      // screen pixels, origin bottom left
    int pointerId = 0;  // -1 mouse, 0.. fingers
    GameObject* target = nullptr;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    virtual void OnPointerClick(PointerEvent&) {}
};

class Pointer {
public:
    // The handler an event on `object` reaches, or nullptr.
    static PointerHandler* HandlerFor(GameObject& object);
    static void Down(GameObject& object, PointerEvent& event);
    static void Up(GameObject& object, PointerEvent& event);
    // A press and a release on the object, as a finger would, then the click (trace "click").
    static void Click(GameObject& object, Vec2 position = {}, int pointerId = 0);
    static void ClickOnly(GameObject& object, PointerEvent& event);
};

}  // namespace platform
