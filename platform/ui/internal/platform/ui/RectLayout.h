#pragma once
// How layout rectangles follow their parents down a canvas's tree. An object without a
// RectTransform lays its children out in its parent's rectangle, as if it were not there.
#include <functional>

#include "platform/render/Affine2D.h"
#include "platform/ui/Rect.h"

namespace platform {

class GameObject;

// Sees each object that is active in the hierarchy, with its rectangle.
using LayoutVisit = std::function<void(GameObject& object, const Rect& rect)>;

// The rectangle `object` lays its children out in, in its local units.
Rect LocalRect(const GameObject& object);

// Writes the local position of `object` and of everything under it (inactive objects too unless
// `inactiveToo` is false, so that a panel shown later is already in place), with `parentRect`
// around the parent's pivot.
void LayOutTree(GameObject& object, const Rect& parentRect, bool parentActive, const LayoutVisit& visit,
                bool inactiveToo = true);

// Bounds of `rect` carried by `map`.
Rect MappedBounds(const Rect& rect, const Affine2D& map);

}  // namespace platform
