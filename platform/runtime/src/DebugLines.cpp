#include "DebugLines.h"

#include "platform/render/Camera.h"

namespace platform {

void DebugLines::Render() {
    const Camera* camera = Camera::main();
    if (!camera || !render_.drawsThisFrame()) return;
    const float height = static_cast<float>(render_.renderer().size().height);
    // Screen points count from the bottom left; the renderer's pixels from the top left.
    auto pixel = [&](Vec2 world) {
        const Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
        return Vec2{screen.x, height - screen.y};
    };
    for (const DebugLine& line : lines_.lines())
        render_.renderer().DrawLine(pixel(line.from), pixel(line.to), line.color);
}

}  // namespace platform
