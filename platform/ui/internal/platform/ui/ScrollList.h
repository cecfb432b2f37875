#pragma once
// A list that shows `rows` of its children at a time, each row `spacing` canvas units below the
// one before from where the first child stands, and scrolls by whole rows: the mouse wheel over
// it, a finger or the mouse dragged up or down across it (a press that becomes a drag lets go of
// its button without a click; a finger lifted while moving flings the list on, slowing down
// until it stops or is pressed again), Page Up and Page Down, and Show for whatever moves a
// selection along it. Rows outside the window are hidden. A list with no more children than rows
// stays as authored.
//
// `bar`, when set, is the thumb of a scroll bar: its vertical anchors are set to the share of
// the rows shown and where they lie, and its parent (the bar's track) is shown only while some
// rows are hidden.
//
//     {"type": "ScrollList", "rows": 3, "spacing": 110, "bar": "UI/List/Bar/Thumb"}
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Engine;
class GameObject;
class Transform;

class ScrollList : public Behaviour {
public:
    int rows = 3;
    float spacing = 110;
    Ref<RectTransform> bar;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("rows", &ScrollList::rows), field("spacing", &ScrollList::spacing),
                      field("bar", &ScrollList::bar));
    }

    // The first row shown.
    int first() const { return first_; }
    // Kept between the first row and the last window of rows.
    void first(int value);
    void Scroll(int byRows) { first(first_ + byRows); }
    // Scrolls as little as shows the row that holds `object`; nothing for an object outside.
    void Show(const GameObject& object);
    // Screen pixels from one row to the next, as the list is drawn now.
    float rowPixels() const;

    // Lifted while moving `rowsPerSecond` (positive towards the rows below): the list glides on,
    // slowing down; Stop ends the glide.
    void Fling(float rowsPerSecond);
    void Stop() { velocity_ = 0; }
    bool gliding() const { return velocity_ != 0; }

    // The live list that holds the object, or nullptr.
    static ScrollList* Holding(const GameObject& object);
    // The live list a pointer at `screenPoint` reaches, given `topmost`, the topmost widget
    // there: the list that holds it, or a list whose rectangle holds the point when the topmost
    // widget lies behind it (an ancestor of the list, or nothing). nullptr when something else
    // covers the point.
    static ScrollList* Under(const Engine& engine, Vec2 screenPoint, const GameObject* topmost);
    // The live list drawn last, which the keyboard scrolls; nullptr without one.
    static ScrollList* Find(const Engine& engine);

    void Update() override;
    void LateUpdate() override;

private:
    void layOut();
    void showBar();

    int first_ = 0;
    int laidFirst_ = 0;
    int laidChildren_ = -1;
    // The children as they were laid out.
    std::vector<const Transform*> laid_;
    bool topKnown_ = false;
    float top_ = 0;
    float velocity_ = 0;  // rows a second, while gliding
    float glided_ = 0;    // rows of the glide not yet scrolled
};

}  // namespace platform
