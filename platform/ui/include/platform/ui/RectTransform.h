#pragma once
// A widget's layout rectangle: anchors in its parent's rectangle, a pivot, an offset from the
// anchors and a size beyond them. Inside a canvas the layout writes the object's local position
// (the pivot's place in the parent), so transform().position() tells game code where a widget
// is; move widgets through anchoredPosition, since the layout overwrites the local position.
// Local scale and rotation are the transform's own.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Rect.h"

namespace platform {

class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle, (0, 0) bottom left to (1, 1) top right.
    Vec2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vec2 value);
    Vec2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vec2 value);
    // The point of its own rectangle that sits at the anchors, as a fraction of its size.
    Vec2 pivot() const { return pivot_; }
    void pivot(Vec2 value);
    // The pivot's offset from the anchors, in parent units.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(Vec2 value);
    // Size beyond the distance between the anchors: the whole size when the anchors meet.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vec2 value);

    // The rectangle inside `parent` (the parent's rect, in its units around its pivot), in local
    // units around this pivot; and where this pivot lands in the parent's units.
    Rect RectIn(const Rect& parent) const;
    Vec2 PivotIn(const Rect& parent) const;

    // In local units around the pivot.
    Rect rect() const;
    // Bounds on the screen, in pixels from the bottom left; the local rect outside a canvas.
    Rect screenRect() const;

    void OnEnable() override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("anchorMin", &RectTransform::anchorMin_),
                      field("anchorMax", &RectTransform::anchorMax_), field("pivot", &RectTransform::pivot_),
                      field("anchoredPosition", &RectTransform::anchoredPosition_),
                      field("sizeDelta", &RectTransform::sizeDelta_));
    }

private:
    void liveChanged(bool live) override;
    void layOut();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace platform
