/*
 * Computes layout rectangles in two directions: LocalRect climbs to the root canvas to find one
 * object's rectangle, while LayOutTree walks down and writes positions. Both pass the parent's
 * rectangle through objects that have no RectTransform.
 */
#include "platform/ui/RectLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// The climb ends at a root canvas, or at an object without a parent, which starts from an empty
// rectangle.
Rect LocalRect(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->rect();
    const Transform* parent = object.transform().parent();
    const Rect parentRect = parent ? LocalRect(parent->gameObject()) : Rect{};
    const RectTransform* own = object.GetComponent<RectTransform>();
    return own ? own->RectIn(parentRect) : parentRect;
}

void LayOutTree(GameObject& object, const Rect& parentRect, bool parentActive, const LayoutVisit& visit,
                bool inactiveToo) {
    const bool active = parentActive && object.activeSelf();
    // Skips the whole subtree, since nothing below an inactive object can be active in the
    // hierarchy.
    if (!active && !inactiveToo) return;
    Rect rect = parentRect;
    if (const RectTransform* own = object.GetComponent<RectTransform>()) {
        const Vec2 pivot = own->PivotIn(parentRect);
        Transform& transform = object.transform();
        // The parent's rectangle is given around its pivot, so the child's pivot in it is already
        // the local position. Depth is kept.
        transform.localPosition({pivot.x, pivot.y, transform.localPosition().z});
        rect = own->RectIn(parentRect);
    }
    if (active && visit) visit(object, rect);
    // Laying out moves nothing in the tree, so the children are walked in place.
    for (Transform* child : object.transform().children())
        LayOutTree(child->gameObject(), rect, active, visit, inactiveToo);
}

Rect MappedBounds(const Rect& rect, const Affine2D& map) {
    // Rotation can make any corner the extreme one, so all four are mapped: a 2 by 2 square turned
    // by 45 degrees has bounds about 2.83 wide.
    const Vec2 corners[] = {map.Apply(rect.min()), map.Apply({rect.x + rect.width, rect.y}),
                            map.Apply({rect.x, rect.y + rect.height}), map.Apply(rect.max())};
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace platform
