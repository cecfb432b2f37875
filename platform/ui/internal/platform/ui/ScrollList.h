#pragma once
// A list that shows `rows` of its children at a time, each row `spacing` canvas units below the
// one before from where the first child stands, and scrolls by whole rows: the mouse wheel over
// it, a finger or the mouse dragged up or down across it (a press that becomes a drag lets go of
// its button without a click), Page Up and Page Down, and Show for whatever moves a selection
// along it. Rows outside the window are hidden. A list with no more children than rows stays as
// authored.
//
//     {"type": "ScrollList", "rows": 3, "spacing": 110}
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

namespace platform {

class Engine;
class GameObject;

class ScrollList : public Behaviour {
public:
    int rows = 3;
    float spacing = 110;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("rows", &ScrollList::rows), field("spacing", &ScrollList::spacing));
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

    // The live list that holds the object, or nullptr.
    static ScrollList* Holding(const GameObject& object);
    // The live list drawn last, which the keyboard scrolls; nullptr without one.
    static ScrollList* Find(const Engine& engine);

    void LateUpdate() override;

private:
    void layOut();

    int first_ = 0;
    int laidFirst_ = 0;
    int laidChildren_ = -1;
    bool topKnown_ = false;
    float top_ = 0;
};

}  // namespace platform
