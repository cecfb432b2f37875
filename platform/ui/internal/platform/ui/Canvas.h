#pragma once
// The root of a user interface drawn over the screen. Its units are those of a reference
// resolution: it scales with the screen by matching the width, the height or a blend of the
// two (in log space, so halving one and doubling the other cancel out). It places its own
// object: over the screen's pixels (overlay, where world units are screen pixels), or in front
// of a camera so that widgets have world positions under that camera. Keep a root canvas at the
// root of its scene. Canvases draw after the world, lowest sorting order first; a canvas inside
// another one is laid out and drawn as part of it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/LayoutChanges.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectLayout.h"

namespace platform {

class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

    RenderMode renderMode() const { return renderMode_; }
    void renderMode(RenderMode value) {
        renderMode_ = value;
        LayoutChanges::Note();
    }
    // The camera of ScreenSpaceCamera; the main camera when unset. Without either the canvas
    // is placed as an overlay.
    Ref<Camera> worldCamera() const { return worldCamera_; }
    void worldCamera(Camera* value) {
        worldCamera_ = value;
        LayoutChanges::Note();
    }
    // How far in front of the camera, in world units along z.
    float planeDistance() const { return planeDistance_; }
    void planeDistance(float value) {
        planeDistance_ = value;
        LayoutChanges::Note();
    }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) {
        sortingOrder_ = value;
        LayoutChanges::Note();
    }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void referenceResolution(Vec2 value) {
        referenceResolution_ = value;
        LayoutChanges::Note();
    }
    // 0 follows the screen's width, 1 its height.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void matchWidthOrHeight(float value) {
        matchWidthOrHeight_ = value;
        LayoutChanges::Note();
    }
    // In front of a camera, the camera's orthographic size at which the canvas has the scale
    // above; a camera zoomed out to a larger size shrinks the canvas with the world, so the
    // canvas shows more units. 0 keeps the scale whatever the camera's size.
    float referenceOrthographicSize() const { return referenceOrthographicSize_; }
    void referenceOrthographicSize(float value) {
        referenceOrthographicSize_ = value;
        LayoutChanges::Note();
    }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen in canvas units, around its centre.
    Rect rect() const;
    bool isRootCanvas() const;
    // The root canvas above (or on) an object; nullptr outside every canvas.
    static Canvas* RootOf(const GameObject& object);

    // World units to screen pixels from the bottom left.
    Affine2D WorldToScreen() const;
    // The camera it stands in front of; nullptr for an overlay.
    const Camera* camera() const;
    // Places its object over the screen and lays out everything under it, or only what is active
    // in the hierarchy when `inactiveToo` is false (an object laid out then is laid out again as it
    // comes alive); `visit` sees each object that is active in the hierarchy, this one first,
    // with its rectangle.
    void LayOut(const LayoutVisit& visit = {}, bool inactiveToo = true);

    void OnEnable() override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("renderMode", &Canvas::renderMode_), field("worldCamera", &Canvas::worldCamera_),
                      field("planeDistance", &Canvas::planeDistance_),
                      field("sortingOrder", &Canvas::sortingOrder_),
                      field("referenceResolution", &Canvas::referenceResolution_),
                      field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_),
                      field("referenceOrthographicSize", &Canvas::referenceOrthographicSize_));
    }

private:
    void liveChanged(bool live) override;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    Vec2 referenceResolution_{1280, 720};
    float matchWidthOrHeight_ = 0;
    float referenceOrthographicSize_ = 0;
};

}  // namespace platform
