#include "game/shared/FieldEdge.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void FieldEdge::LateUpdate() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const float reach = camera->orthographicSize() + margin;
    const float centre = camera->transform().position().y;
    const platform::Vec3 at = transform().position();
    transform().position({at.x, side == Side::Top ? centre + reach : centre - reach, at.z});
}
