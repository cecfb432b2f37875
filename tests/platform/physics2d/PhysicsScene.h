/*
 * Gives the physics tests a ready engine and short ways to place colliders, cast a ray and name
 * what it met. Casts are static because the ray cast finds the world by itself, so a PhysicsScene
 * must be alive whenever a hit is expected.
 */
#pragma once
// An engine with a 2D physics world, and the colliders the ray cast tests place in it.
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/physics2d/src/BoxCollider2D.h"
#include "platform/physics2d/src/CircleCollider2D.h"

namespace physics2dtest {

struct PhysicsScene {
    PhysicsScene() { engine.AddModule(std::make_shared<platform::Physics2DWorld>(engine)); }

    platform::BoxCollider2D* Box(const std::string& name, platform::Vec2 position,
                                 platform::Vec2 size = {1, 1}, platform::Transform* parent = nullptr) {
        platform::GameObject& object = platform::GameObject::Create(name, parent);
        // The position is local: under a parent, the collider's place in the world also depends on
        // the parent's position, turn and scale.
        object.transform().localPosition(position);
        auto* box = object.AddComponent<platform::BoxCollider2D>();
        box->size(size);
        return box;
    }

    platform::CircleCollider2D* Circle(const std::string& name, platform::Vec2 position, float radius) {
        platform::GameObject& object = platform::GameObject::Create(name);
        object.transform().localPosition(position);
        auto* circle = object.AddComponent<platform::CircleCollider2D>();
        circle->radius(radius);
        return circle;
    }

    // Along +x from `origin` over `distance`, as a lane's ray runs.
    static platform::RaycastHit2D CastRight(platform::Vec2 origin = {0, 0}, float distance = 10) {
        return platform::Physics2D::Raycast(origin, {1, 0}, distance);
    }

    platform::Engine engine;
};

// The collider is read only when the hit counts as true. A miss, or a hit whose collider has since
// been released, gives "(none)", so tests can compare names without checking the hit first.
inline std::string NameOf(const platform::RaycastHit2D& hit) {
    return hit ? hit.collider->gameObject().name() : "(none)";
}

}  // namespace physics2dtest
