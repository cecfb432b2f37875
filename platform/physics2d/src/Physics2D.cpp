/*
 * Forwards a ray cast to the current engine's physics world; without that module it logs an error
 * and returns an empty hit, as a miss does.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics2d/Physics2DWorld.h"

namespace platform {

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    Physics2DWorld* world = Engine::current().module<Physics2DWorld>();
    if (!world) {
        Log::Error("physics2d: ray cast in an engine without a Physics2DWorld module");
        return {};
    }
    return world->Raycast(origin, direction, distance);
}

}  // namespace platform
