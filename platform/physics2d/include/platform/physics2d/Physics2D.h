#pragma once
// 2D physics queries against the running engine's world (its Physics2DWorld module).
#include "platform/core/Math.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace platform {

class Physics2D {
public:
    // The nearest collider that a ray from `origin` along `direction` (any length; only its
    // way counts) meets within `distance` world units. Every live collider is seen, there are
    // no layers.
    //
    // A ray that starts inside a collider, or on its edge, meets it at distance 0 (the default
    // of the engine this one stands in for: queries start in colliders); among several such,
    // the one that came alive first. At equal distances the earlier collider wins too, so
    // replays repeat.
    //
    // A zero direction, a distance below zero and anything not finite meet nothing. When debug
    // drawing is on, each cast leaves a white line from its start over its whole length. An
    // engine without a world logs an error and meets nothing.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance);
};

}  // namespace platform
