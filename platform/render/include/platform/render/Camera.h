#pragma once
// An orthographic 2D camera: it looks at its transform's position and shows orthographicSize
// world units above and below that point, filling the rest of the screen proportionally.
// Screen points are pixels from the bottom left, as pointer events give them.
//
// Game code that zooms or moves a camera shows in the trace as "camera" {path,
// orthographicSize, position}: every call of the size's setter, and any move of the camera's
// world position, seen after the frame's updates.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Affine2D.h"
#include "platform/render/OrthographicView.h"

namespace platform {

class Camera : public Behaviour {
public:
    ~Camera() override;

    // The first camera that came alive and is still live; nullptr when there is none.
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void orthographicSize(float value);
    Color backgroundColor() const { return backgroundColor_; }
    void backgroundColor(Color value) { backgroundColor_ = value; }

    OrthographicView view() const;
    // World units to target pixels (y-down from the top left) of a target of the given size.
    Affine2D WorldToPixels(int pixelWidth, int pixelHeight) const;
    // Screen points at the current screen size; z passes through.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("orthographicSize", &Camera::orthographicSize_),
                      field("backgroundColor", &Camera::backgroundColor_));
    }

private:
    // World units to screen points at the current screen size.
    Affine2D worldToScreen() const;
    void trace();

    float orthographicSize_ = 5;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    Vec3 tracedPosition_{};
};

}  // namespace platform
