#pragma once
// Makes the 2D colliders known to scene files by name: BoxCollider2D, CircleCollider2D.

namespace platform {

void RegisterPhysics2DTypes();

}  // namespace platform
