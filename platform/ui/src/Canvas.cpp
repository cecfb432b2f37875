/*
 * Turns the screen size and an optional camera into a canvas's scale, rectangle and placement,
 * then lays out the tree below. scaleFactor feeds both rect and LayOut, and camera decides between
 * the overlay and in-front-of-camera paths in all of them. LayOut positions the canvas's own
 * object first, then hands its rectangle to LayOutTree for each child. The placement mixes a world
 * position with local rotation and scale, so it holds only for an object without a transformed
 * parent.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace platform {
namespace {

Vec2 screenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

float Canvas::scaleFactor() const {
    const Vec2 screen = screenSize();
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // With a 1280x720 reference, a 2560x720 screen and a match of 0.5, the logs are 1 and 0,
    // giving a scale of 2^0.5, about 1.41.
    const float byWidth = std::log2(screen.x / referenceResolution_.x);
    const float byHeight = std::log2(screen.y / referenceResolution_.y);
    const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    const float scale = std::exp2(byWidth + (byHeight - byWidth) * match);
    const Camera* view = camera();
    if (referenceOrthographicSize_ <= 0 || !view || view->orthographicSize() <= 0) return scale;
    // A camera at twice the reference size halves the scale.
    return scale * referenceOrthographicSize_ / view->orthographicSize();
}

Rect Canvas::rect() const {
    const Vec2 size = screenSize() * (1 / scaleFactor());
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    // The climb doesn't stop at the first canvas found, so the outermost one wins.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
    return root;
}

const Camera* Canvas::camera() const {
    if (renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    return worldCamera_ ? worldCamera_.get() : Camera::main();
}

Affine2D Canvas::WorldToScreen() const {
    const Camera* view = camera();
    if (!view) return {};
    // Three probed points give the origin and both axes, which describe the whole map as long as
    // the camera's projection is affine.
    const Vec2 origin = view->WorldToScreenPoint({0, 0, 0}).xy();
    const Vec2 xAxis = view->WorldToScreenPoint({1, 0, 0}).xy() - origin;
    const Vec2 yAxis = view->WorldToScreenPoint({0, 1, 0}).xy() - origin;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

void Canvas::LayOut(const LayoutVisit& visit, bool inactiveToo) {
    const Vec2 screen = screenSize();
    float scale = scaleFactor();
    Vec3 centre{screen.x / 2, screen.y / 2, 0};
    if (const Camera* view = camera()) {
        const Vec3 worldCentre = view->ScreenToWorldPoint(centre);
        const float unitsPerPixel =
            (view->ScreenToWorldPoint({0, 1, 0}) - view->ScreenToWorldPoint({0, 0, 0})).magnitude();
        centre = {worldCentre.x, worldCentre.y, view->transform().position().z + planeDistance_};
        // Pixels per canvas unit times world units per pixel gives world units per canvas unit:
        // 1.5 times 0.01 is 0.015.
        scale *= unitsPerPixel;
    }
    Transform& placement = transform();
    placement.position(centre);
    placement.localRotation(0);
    placement.localScale({scale, scale, 1});

    const Rect area = rect();
    const bool active = gameObject().activeInHierarchy();
    if (active && visit) visit(gameObject(), area);
    const std::vector<Transform*> children = placement.children();
    for (Transform* child : children) LayOutTree(child->gameObject(), area, active, visit, inactiveToo);
}

void Canvas::OnEnable() {
    LayOut();
}

void Canvas::liveChanged(bool) {
    LayoutChanges::Note();
}

}  // namespace platform
