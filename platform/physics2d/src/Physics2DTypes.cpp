/*
 * Registers both collider types by name, so that the type registry can find and create them.
 */
#include "platform/physics2d/Physics2DTypes.h"

#include "BoxCollider2D.h"
#include "CircleCollider2D.h"
#include "platform/reflect/Register.h"

namespace platform {

void RegisterPhysics2DTypes() {
    reflect::RegisterComponent<BoxCollider2D>("BoxCollider2D");
    reflect::RegisterComponent<CircleCollider2D>("CircleCollider2D");
}

}  // namespace platform
