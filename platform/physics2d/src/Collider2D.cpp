/*
 * Adds a collider to the engine's physics world when enabled and removes it when disabled, doing
 * nothing without that module.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/physics2d/Physics2DWorld.h"

namespace platform {

void Collider2D::OnEnable() {
    if (auto* world = gameObject().engine().module<Physics2DWorld>()) world->add(*this);
}

void Collider2D::OnDisable() {
    if (auto* world = gameObject().engine().module<Physics2DWorld>()) world->remove(*this);
}

}  // namespace platform
