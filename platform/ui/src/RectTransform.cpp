/*
 * Turns anchors, pivot, position and size into a rectangle and a pivot point inside the parent.
 * The setters and OnEnable end in layOut, which under a canvas places this object and its
 * descendants at once; the change it notes lets widget lists catch up later.
 */
#include "platform/ui/RectTransform.h"

#include "platform/render/RendererComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutChanges.h"
#include "platform/ui/RectLayout.h"

namespace platform {
namespace {

Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

void RectTransform::anchorMin(Vec2 value) {
    anchorMin_ = value;
    layOut();
}

void RectTransform::anchorMax(Vec2 value) {
    anchorMax_ = value;
    layOut();
}

void RectTransform::pivot(Vec2 value) {
    pivot_ = value;
    layOut();
}

void RectTransform::anchoredPosition(Vec2 value) {
    anchoredPosition_ = value;
    layOut();
}

void RectTransform::sizeDelta(Vec2 value) {
    sizeDelta_ = value;
    layOut();
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // Anchors 0 to 1 in a parent 200 wide with a sizeDelta of -20 give 180; pivot 0.5 then puts
    // the left edge at -90.
    const Vec2 size = times(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    const Vec2 low = times(size, pivot_) * -1;
    return {low.x, low.y, size.x, size.y};
}

Vec2 RectTransform::PivotIn(const Rect& parent) const {
    // Equal anchors of 0.5, a parent from -100 to 100 and a position of 10 put the pivot at -100 +
    // 100 + 10 = 10.
    const Vec2 anchor = anchorMin_ + times(anchorMax_ - anchorMin_, pivot_);
    return parent.min() + times(parent.size(), anchor) + anchoredPosition_;
}

Rect RectTransform::rect() const {
    return LocalRect(gameObject());
}

Rect RectTransform::screenRect() const {
    const Canvas* canvas = Canvas::RootOf(gameObject());
    if (!canvas) return rect();
    return MappedBounds(rect(), canvas->WorldToScreen() * LocalToWorld(transform()));
}

void RectTransform::OnEnable() {
    layOut();
}

void RectTransform::liveChanged(bool) {
    LayoutChanges::Note();
}

// Game code reads positions right after changing a rectangle, so it is laid out at once.
void RectTransform::layOut() {
    LayoutChanges::Note();
    Canvas* canvas = Canvas::RootOf(gameObject());
    if (!canvas) return;
    if (&canvas->gameObject() == &gameObject()) {
        canvas->LayOut();
        return;
    }
    const Transform* parent = transform().parent();
    // No visit is passed, so the active flag has no effect here.
    LayOutTree(gameObject(), LocalRect(parent->gameObject()), true, {});
}

}  // namespace platform
