/*
 * Keeps the enabled cameras in the order they were enabled and offers the earliest of them as the
 * main one. A camera joins the list when enabled and leaves it when disabled or destroyed, and its
 * position and size become the transforms between world, pixels and screen points. Moves and size
 * changes also go into the trace.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Trace.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// The first live camera, kept as the list changes: asked for many times a frame.
Camera* firstLive = nullptr;

// Does no harm for a camera not in the list, which is what the destructor meets after OnDisable.
void forget(Camera* camera) {
    std::erase(liveCameras(), camera);
    firstLive = liveCameras().empty() ? nullptr : liveCameras().front();
}

}  // namespace

Camera::~Camera() {
    forget(this);
}

Camera* Camera::main() {
    return firstLive;
}

void Camera::orthographicSize(float value) {
    orthographicSize_ = value;
    trace();
}

void Camera::OnEnable() {
    liveCameras().push_back(this);
    firstLive = liveCameras().front();
    tracedPosition_ = transform().position();
}

void Camera::LateUpdate() {
    if (transform().position() != tracedPosition_) trace();
}

void Camera::trace() {
    // Updated even while tracing is off, so LateUpdate does not call again each frame for the same
    // move.
    tracedPosition_ = transform().position();
    if (!Trace::enabled()) return;
    Trace::Emit("camera", {{"path", gameObject().path()},
                           {"orthographicSize", orthographicSize_},
                           {"position", {tracedPosition_.x, tracedPosition_.y, tracedPosition_.z}}});
}

void Camera::OnDisable() {
    forget(this);
}

OrthographicView Camera::view() const {
    return {transform().position().xy(), orthographicSize_};
}

Affine2D Camera::WorldToPixels(int pixelWidth, int pixelHeight) const {
    return view().WorldToPixels(pixelWidth, pixelHeight);
}

Affine2D Camera::worldToScreen() const {
    const int height = Screen::height();
    // Pixels count down from the top, screen points up from the bottom.
    const Affine2D pixelsToScreen{1, 0, 0, -1, 0, static_cast<float>(height)};
    // With a height of 720, pixel row 100 becomes screen y 620; the flip is applied after the
    // world-to-pixel step.
    return pixelsToScreen * WorldToPixels(Screen::width(), height);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 screen = worldToScreen().Apply(world.xy());
    return {screen.x, screen.y, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 world = worldToScreen().Inverse().Apply(screen.xy());
    return {world.x, world.y, screen.z};
}

}  // namespace platform
