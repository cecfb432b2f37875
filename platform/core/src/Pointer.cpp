/*
 * Delivers pointer presses, releases and clicks to the nearest handler at or above the object,
 * looked up afresh for each event. Click plays a whole tap as down, up and click on one shared
 * event.
 */
#include "platform/core/Pointer.h"

#include <nlohmann/json.hpp>
#include "platform/core/Component.h"
#include "platform/core/Trace.h"


namespace platform {

// Within one object the components are tried in list order. A disabled or inactive handler is
// passed over and the search goes on upwards.
PointerHandler* Pointer::HandlerFor(GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* handler = dynamic_cast<PointerHandler*>(c.get()); handler && c->isActiveAndEnabled())
                return handler;
    return nullptr;
}

void Pointer::Down(GameObject& object, PointerEvent& event) {
    if (PointerHandler* handler = HandlerFor(object)) handler->OnPointerDown(event);
}

void Pointer::Up(GameObject& object, PointerEvent& event) {
    if (PointerHandler* handler = HandlerFor(object)) handler->OnPointerUp(event);
}

void Pointer::ClickOnly(GameObject& object, PointerEvent& event) {
    if (Trace::enabled()) Trace::Emit("click", {{"path", object.path()}});
    if (PointerHandler* handler = HandlerFor(object)) handler->OnPointerClick(event);
}

void Pointer::Click(GameObject& object, Vec2 position, int pointerId) {
    PointerEvent event{position, pointerId, &object};
    // A handler may destroy the object, so the reference is tested before each later step.
    Ref<GameObject> target = &object;
    Down(object, event);
    if (target) Up(object, event);
    if (target) ClickOnly(object, event);
}

}  // namespace platform
