/*
 * Shifts a camera in depth once, on Awake, by comparing the screen's proportion with the designed
 * one.
 */
#include "Tovi/util/CameraAspect3D.h"

#include <limits>

#include "Tovi/util/Float.h"
#include "Tovi/util/Vec3.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"

void CameraAspect3D::Awake() {
    UpdateAspect();
}

void CameraAspect3D::UpdateAspect() {
    Cam = GetComponent<platform::Camera>();
    if (!Cam) throw platform::MissingReference(gameObject().path() + " has no camera to move");
    startZ = transform().localPosition().z;
    const float design = width / height;
    const float screen =
        static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height());
    // The default design is 960 / 1600 = 0.6; a 1080 by 2400 screen is 0.45, so t is 0.15 and a
    // depth of 5 moves the camera 0.75. Wider screens give 0.
    const float t = Tovi::Float::clamp(design - screen, 0, 1);
    const float keep = std::numeric_limits<float>::quiet_NaN();
    transform().localPosition(Tovi::Vec3::set(transform().localPosition(), keep, keep, startZ + depth * t));
}
