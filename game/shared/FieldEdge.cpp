/*
 * Moves an edge object with the camera and scales note travel times to match. Awake has to record
 * the authored height before the first LateUpdate overwrites it, because travelTime compares the
 * two.
 */
#include "game/shared/FieldEdge.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace {
float placedHeight(const platform::GameObject& object) {
    const FieldEdge* edge = object.GetComponent<FieldEdge>();
    return edge ? edge->authoredHeight() : object.transform().position().y;
}
}  // namespace

void FieldEdge::Awake() {
    authoredY = transform().position().y;
}

// With edges authored 10 apart and now 12 apart, 2 seconds become 2.4, which keeps the speed at 5
// units a second. A zero, negative or NaN distance falls back to the authored time.
float FieldEdge::travelTime(const platform::GameObject& spawn, const platform::GameObject& top, float authoredTime) {
    const float authored = placedHeight(top) - placedHeight(spawn);
    const float now = top.transform().position().y - spawn.transform().position().y;
    if (!(authored > 0) || !(now > 0)) return authoredTime;
    return authoredTime * (now / authored);
}

void FieldEdge::LateUpdate() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const float reach = camera->orthographicSize() + margin;
    const float centre = camera->transform().position().y;
    const platform::Vec3 at = transform().position();
    transform().position({at.x, side == Side::Top ? centre + reach : centre - reach, at.z});
}
