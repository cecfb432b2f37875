/*
 * Turns pointer presses, moves, releases and wheel steps into calls on pointer handlers and
 * scrolling of lists. A press finds the topmost widget, its handler and any list under the point,
 * and keeps them in held_ under the pointer's id. Move may turn that press into a drag, which
 * takes the pointer away from the handler and gives it to the list. Release then ends in either a
 * click or a fling, while Cancel ends in neither. Handlers run arbitrary code, so entries are
 * taken out of held_ before the final callbacks.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ranges>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Pointer.h"
#include "platform/core/PressInstant.h"
#include "platform/core/Screen.h"
#include "platform/core/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/Widgets.h"

namespace platform {
namespace {

// The stretch of a drag's last moves that gives the speed it is let go at, in seconds.
constexpr double kSpeedWindow = 0.1;

// The traced y counts from the top of the screen: with a height of 720, a point at y 100 is
// written as 620. The path is null when the press found no handler.
void tracePointer(std::string_view ev, int pointerId, Vec2 screenPoint, const Component* pressed) {
    if (!Trace::enabled()) return;
    Trace::Emit(ev, {{"pointer", pointerId},
                     {"x", screenPoint.x},
                     {"y", static_cast<float>(Screen::height()) - screenPoint.y},
                     {"path", pressed ? nlohmann::ordered_json(pressed->gameObject().path()) : nullptr}});
}

// Held presses keep a Component, so the handler interface is recovered by a cast across the class
// hierarchy.
PointerHandler* handlerOf(Component* component) {
    return dynamic_cast<PointerHandler*>(component);
}

}  // namespace

EventSystem* EventSystem::current() {
    Engine* engine = Engine::currentOrNull();
    UiModule* ui = engine ? engine->module<UiModule>() : nullptr;
    return ui ? &ui->eventSystem() : nullptr;
}

namespace {

// The raycast targets of `widgets` under the point, topmost first; only the first when `first`.
std::vector<Graphic*> hitsOf(const std::vector<Widget>& widgets, Vec2 screenPoint, bool first) {
    // Widgets come in drawing order, bottom first, so walking them backwards meets the topmost
    // first.
    std::vector<Graphic*> hits;
    for (const Widget& widget : widgets | std::views::reverse) {
        if (!widget.graphic->raycastTarget()) continue;
        const Affine2D& m = widget.localToScreen;
        // A widget squashed flat covers nothing.
        if (m.a * m.d - m.b * m.c == 0) continue;
        // The point is carried back into the widget's own units, so a rotated or scaled widget is
        // tested against its plain rectangle. The flatness test above must come first, as a map
        // with a zero determinant has no inverse.
        if (widget.rect.Contains(m.Inverse().Apply(screenPoint))) {
            hits.push_back(widget.graphic);
            if (first) break;
        }
    }
    return hits;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 screenPoint) const {
    return hitsOf(widgets_.Current(), screenPoint, false);
}

bool EventSystem::IsPointerOverGameObject(Vec2 screenPoint) const {
    return !RaycastAll(screenPoint).empty();
}

// Tells whether a press at the target's centre gets past the root canvases ranked above its own.
// Widgets covering it within its own canvas don't count, and a target without a canvas or a
// RectTransform is taken as reachable.
bool EventSystem::Reaches(const GameObject& target) const {
    const Canvas* own = Canvas::RootOf(target);
    const RectTransform* rect = target.GetComponent<RectTransform>();
    if (!own || !rect) return true;
    const std::vector<Canvas*> order = RootCanvases(engine_);
    // A canvas that is not among the live roots gets the rank order.size(), above all the others.
    const auto rank = [&](const Canvas* canvas) { return std::ranges::find(order, canvas) - order.begin(); };
    const auto ownRank = rank(own);
    if (ownRank + 1 >= static_cast<std::ptrdiff_t>(order.size())) return true;
    // The topmost hit decides, looked for canvas by canvas from the top: once no canvas left
    // below ranks above the target's, whatever is hit there (or nothing) lets the press through.
    const std::vector<const Canvas*> listed = widgets_.Canvases();
    // Holds the highest rank among the listed canvases up to each index: ranks 0, 2, 1 give 0, 2,
    // 2. For a target of rank 1 the search can stop at index 0, and this works even if the listed
    // order differs from the ranks.
    std::vector<std::ptrdiff_t> highestUpTo;
    for (const Canvas* canvas : listed)
        highestUpTo.push_back(std::max(rank(canvas), highestUpTo.empty() ? std::ptrdiff_t{-1} : highestUpTo.back()));
    const Vec2 centre = rect->screenRect().centre();
    for (std::size_t i = listed.size(); i-- > 0;) {
        if (highestUpTo[i] <= ownRank) return true;
        const std::vector<Graphic*> hits = hitsOf(widgets_.WidgetsOf(i), centre, true);
        if (!hits.empty()) return rank(Canvas::RootOf(hits.front()->gameObject())) <= ownRank;
    }
    return true;
}

GameObject* EventSystem::topmost(Vec2 screenPoint) const {
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

GameObject* EventSystem::Press(int pointerId, Vec2 screenPoint) {
    return press(pointerId, topmost(screenPoint), screenPoint, false);
}

// Presses the target whatever covers it. Such a direct press holds no list, so it can't become a
// drag, and its release counts as over the target without a raycast.
GameObject* EventSystem::Press(int pointerId, GameObject& target) {
    const RectTransform* rect = target.GetComponent<RectTransform>();
    return press(pointerId, &target, rect ? rect->screenRect().centre() : Vec2{}, true);
}

GameObject* EventSystem::press(int pointerId, GameObject* over, Vec2 screenPoint, bool direct) {
    // A pointer that is still held gets its OnPointerUp before the new press begins.
    Cancel(pointerId);
    PointerHandler* handler = over ? Pointer::HandlerFor(*over) : nullptr;
    auto* component = dynamic_cast<Component*>(handler);
    ScrollList* list = direct ? nullptr : ScrollList::Under(engine_, screenPoint, over);
    if (list) list->Stop();
    // Recorded before OnPointerDown runs, so a handler that asks for the pressed object or
    // releases the pointer finds this press.
    Held& held = held_[pointerId] = Held{};
    held.handler = component;
    held.position = screenPoint;
    held.direct = direct;
    held.over = over;
    held.list = list;
    tracePointer("press", pointerId, screenPoint, component);
    // The entry stays in held_ even without a handler, so that a list can be dragged by a spot
    // that has no button.
    if (!handler) return nullptr;
    PointerEvent event{screenPoint, pointerId, over};
    handler->OnPointerDown(event);
    return &component->gameObject();
}

void EventSystem::Release(int pointerId, Vec2 screenPoint) {
    const auto it = held_.find(pointerId);
    if (it == held_.end()) return;
    // Copied and erased before any callback, so a handler may press or cancel the same pointer
    // without disturbing this release.
    const Held held = it->second;
    held_.erase(it);
    Component* component = held.handler.get();
    tracePointer("release", pointerId, screenPoint, component);
    if (held.dragging) {
        if (ScrollList* list = held.list.get(); list && list->isActiveAndEnabled())
            list->Fling(releaseSpeed(held, PressInstant::CurrentRealtime(), list->rowPixels()));
        // Move already sent OnPointerUp when the drag began, so a drag ends here without a second
        // one and without a click.
        return;
    }
    if (!component || !component->isActiveAndEnabled()) return;
    // What lies under the point is decided before the release handler can change it.
    GameObject* over = held.direct ? &component->gameObject() : topmost(screenPoint);
    PointerHandler* handler = handlerOf(component);
    // The object under the point need not be the one pressed; it is enough that both resolve to
    // the same handler.
    const bool overPressed = over && Pointer::HandlerFor(*over) == handler;
    PointerEvent event{screenPoint, pointerId, over};
    handler->OnPointerUp(event);
    // Looked up again because OnPointerUp may have changed which handler answers for the object.
    if (overPressed && Pointer::HandlerFor(component->gameObject()) == handler)
        Pointer::ClickOnly(component->gameObject(), event);
}

// Releases at the point where the press began, since Move leaves the held position as it was.
void EventSystem::Release(int pointerId) {
    if (const auto it = held_.find(pointerId); it != held_.end()) Release(pointerId, it->second.position);
}

// Ends a press without a click or a fling: the handler sees OnPointerUp with nothing under the
// pointer.
void EventSystem::Cancel(int pointerId) {
    const auto it = held_.find(pointerId);
    if (it == held_.end()) return;
    Held stale = it->second;
    held_.erase(it);
    Component* handler = stale.handler.get();
    PointerEvent event{stale.position, pointerId, nullptr};
    if (handler && handler->isActiveAndEnabled()) handlerOf(handler)->OnPointerUp(event);
}

void EventSystem::Move(int pointerId, Vec2 screenPoint) {
    // A few pixels of a finger's wobble do not make a drag.
    constexpr float kDragPixels = 12;
    const auto it = held_.find(pointerId);
    ScrollList* list = it == held_.end() ? nullptr : it->second.list.get();
    if (!list || !list->isActiveAndEnabled()) return;
    Held& held = it->second;
    // The drag's speed goes by the moments the pointer moved, not by the frames that bring the moves.
    const double now = PressInstant::CurrentRealtime();
    if (!held.dragging) {
        // Only vertical distance counts. A press at y 100 is still a press at 111 and becomes a
        // drag at 112.
        if (std::abs(screenPoint.y - held.position.y) < kDragPixels) return;
        Component* handler = held.handler.get();
        PointerEvent event{screenPoint, pointerId, nullptr};
        if (handler && handler->isActiveAndEnabled()) handlerOf(handler)->OnPointerUp(event);
        held.dragging = true;
        // Measured from the press itself, so the distance spent on recognising the drag also
        // scrolls.
        held.dragFrom = held.position.y;
        held.recent.push_back({now, held.position.y});
    }
    // The trimming that follows keeps at least two samples, and lets the oldest lie just before
    // the window so that sparse moves still span a measurable time.
    held.recent.push_back({now, screenPoint.y});
    while (held.recent.size() > 2 && held.recent[1].at < now - kSpeedWindow) held.recent.pop_front();
    // Screen y grows upwards: dragging up brings the rows below into view.
    const float row = list->rowPixels();
    const int rows = row > 0 ? static_cast<int>((screenPoint.y - held.dragFrom) / row) : 0;
    if (rows == 0) return;
    list->Scroll(rows);
    // Only whole rows are used up: with rows of 50 pixels, a move of 120 scrolls 2 rows and leaves
    // 20 for later. This also advances at the end of the list, so dragging back needs one row's
    // distance, not the whole overshoot.
    held.dragFrom += static_cast<float>(rows) * row;
}

float EventSystem::releaseSpeed(const Held& held, double now, float rowPixels) {
    if (held.recent.empty() || rowPixels <= 0) return 0;
    // A finger that stopped before it lifted lets the list stay.
    const Held::Sample& last = held.recent.back();
    if (now - last.at > kSpeedWindow) return 0;
    const Held::Sample& from = held.recent.front();
    const double seconds = last.at - from.at;
    // Samples taken at the same instant give no speed, and would otherwise divide by zero.
    if (seconds <= 0) return 0;
    // 150 pixels in 0.1 seconds with rows of 50 pixels is 30 rows a second, positive for an upward
    // drag.
    return static_cast<float>((last.y - from.y) / seconds / rowPixels);
}

void EventSystem::Wheel(Vec2 screenPoint, int steps) {
    if (ScrollList* list = ScrollList::Under(engine_, screenPoint, topmost(screenPoint))) {
        list->Stop();
        // Positive steps move towards the first row.
        list->Scroll(-steps);
    }
}

// Still gives the handler after a drag has let go of it, until the pointer is released or
// cancelled.
GameObject* EventSystem::pressed(int pointerId) const {
    const auto it = held_.find(pointerId);
    Component* handler = it == held_.end() ? nullptr : it->second.handler.get();
    return handler ? &handler->gameObject() : nullptr;
}

}  // namespace platform
