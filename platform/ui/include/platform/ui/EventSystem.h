#pragma once
// Finds the widgets under a screen point and turns pointer presses and releases into the events
// of what they hit. A press goes to the nearest pointer handler at or above the topmost widget
// under the point; the release goes back to that handler, and clicks it when released over it.
// Every pointer is tracked on its own, so two fingers hold two buttons at once.
//
// Screen points are pixels from the bottom left, as PointerEvent and Camera take them. Pointer
// ids: -1 the mouse, 0 and up fingers, -2 to -999 keys, below -999 pad buttons. Presses and releases go into
// the trace
// ("press" and "release": pointer, x, y, path of the pressed object or null) with x and y in
// pixels from the top left, as script taps give them.
#include <deque>
#include <map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Component;
class Engine;
class GameObject;
class Graphic;
class ScrollList;
class WidgetList;

class EventSystem {
public:
    EventSystem(Engine& engine, WidgetList& widgets) : engine_(engine), widgets_(widgets) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the running engine's UI module; nullptr without one.
    static EventSystem* current();

    // Raycast targets under the point, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screenPoint) const;
    bool IsPointerOverGameObject(Vec2 screenPoint) const;
    // Whether a press aimed straight at `target` (a key, a script's click) would reach it: false
    // when a widget of a canvas drawn above the target's canvas covers the target's centre, as a
    // full-screen ad covers the game. Objects outside every canvas are never covered.
    bool Reaches(const GameObject& target) const;

    // Returns the object whose handler took the press, or nullptr. A pointer pressed again
    // before its release lets go of what it held first, without a click.
    GameObject* Press(int pointerId, Vec2 screenPoint);
    // Presses `target` directly, at the centre of its rectangle; its release clicks it wherever
    // the pointer is, as long as the handler is still live.
    GameObject* Press(int pointerId, GameObject& target);
    void Release(int pointerId, Vec2 screenPoint);
    // Released where it was pressed.
    void Release(int pointerId);
    // Lets go of what the pointer holds without a click (a pad pulled out while held).
    void Cancel(int pointerId);
    // A pointer that is down moved. Pressed on a scroll list (ScrollList.h: on one of its rows,
    // or on the list's own area where nothing above it is) and moved up or down past a few
    // pixels, it drags the list a row for every row's height it goes, and its press lets go
    // without a click; released while still moving, it flings the list on. A press on a gliding
    // list stops it.
    void Move(int pointerId, Vec2 screenPoint);
    // The mouse wheel turned `steps` notches over the point (up is positive): the scroll list
    // there, as a press there would find it, goes up a row a notch.
    void Wheel(Vec2 screenPoint, int steps);
    // What the pointer holds; nullptr when it is up or holds nothing.
    GameObject* pressed(int pointerId) const;

private:
    struct Held {
        Ref<Component> handler;
        Vec2 position;
        bool direct = false;
        Ref<GameObject> over;  // what the press landed on
        Ref<ScrollList> list;  // the list the press may drag
        bool dragging = false;
        float dragFrom = 0;  // screen y where the drag last moved the list
        struct Sample {
            double at;  // real time
            float y;    // screen y
        };
        std::deque<Sample> recent;  // the drag's last moves, for the speed it is let go at
    };

    // The drag's speed in rows a second as it is let go at the real time `now`.
    static float releaseSpeed(const Held& held, double now, float rowPixels);

    GameObject* press(int pointerId, GameObject* over, Vec2 screenPoint, bool direct);
    GameObject* topmost(Vec2 screenPoint) const;

    Engine& engine_;
    WidgetList& widgets_;
    std::map<int, Held> held_;
};

}  // namespace platform
