#pragma once
// The 2D physics world of one engine, as one of its modules: a static Box2D body for each live
// collider. Bodies follow their transforms on demand: a query first brings every body to where
// its transform is now, so it sees colliders created or moved earlier in the same frame without
// waiting for a step of the frame. When no transform, outline or collider has changed since the
// last query, the bodies are where they were and are not visited again; change outlines through
// the colliders' setters.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/physics2d/RaycastHit2D.h"

class b2World;

namespace platform {

class Collider2D;
struct ColliderBody;

class Physics2DWorld : public EngineModule {
public:
    // Takes in the colliders that are already live.
    explicit Physics2DWorld(Engine& engine);
    ~Physics2DWorld() override;
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    // See Physics2D::Raycast.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance);
    // The live colliders' bodies.
    std::size_t bodyCount() const { return bodies_.size(); }

private:
    friend class Collider2D;  // joins as it comes alive, leaves as it stops being live

    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void follow(ColliderBody& entry);
    Collider2D* containing(Vec2 point) const;
    RaycastHit2D nearestAlong(Vec2 origin, Vec2 end, float distance) const;

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<ColliderBody>> bodies_;
    std::uint64_t nextOrder_ = 0;
    // What the bodies followed last: the transforms' and outlines' change counts, and whether a
    // collider has joined or left since.
    std::uint64_t followedPlacements_ = 0;
    std::uint64_t followedShapes_ = 0;
    bool joinedOrLeft_ = true;
};

}  // namespace platform
