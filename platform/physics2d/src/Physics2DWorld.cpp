/*
 * Keeps one static Box2D body for each collider that was added and answers ray casts against them.
 * Moves and outline changes are not applied as they happen: Raycast compares the change counters
 * with the values it last saw and, if they differ or a collider joined or left, runs follow over
 * every body first. It then looks for a collider around the origin and, failing that, for the
 * nearest one along the ray. Each fixture carries a pointer to its ColliderBody, which leads from
 * a Box2D hit back to the collider.
 */
#include "platform/physics2d/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/DebugDraw.h"

namespace platform {

// One collider's body, with the placement and outline it was last given.
struct ColliderBody {
    Collider2D* collider = nullptr;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    Vec2 position;
    float angle = 0;  // radians
    ColliderShape shape;
    std::uint64_t order = 0;  // when the collider came alive; the earlier one wins a tie
};

namespace {

constexpr Color rayColour{1, 1, 1, 1};

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// The pointer is the one follow stored; it stays good because bodies_ holds each entry by
// unique_ptr, so growing or reordering the vector never moves the entry itself.
const ColliderBody& entryOf(b2Fixture& fixture) {
    return *reinterpret_cast<const ColliderBody*>(fixture.GetUserData().pointer);
}

// Box2D reports the fixtures along a ray in no particular order; keep the nearest.
class NearestAlongRay final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        const ColliderBody& entry = entryOf(*fixture);
        // On equal fractions the collider that came alive first wins, so the answer does not
        // depend on the order Box2D reports in.
        if (!best_ || fraction < fraction_ || (fraction == fraction_ && entry.order < best_->order)) {
            best_ = &entry;
            point_ = point;
            fraction_ = fraction;
        }
        // Clipping the ray here leaves only fixtures at least as near to report.
        return fraction;
    }

    const ColliderBody* best() const { return best_; }
    b2Vec2 point() const { return point_; }
    float fraction() const { return fraction_; }

private:
    const ColliderBody* best_ = nullptr;
    b2Vec2 point_{0, 0};
    float fraction_ = 0;
};

// The broad phase hands over every fixture whose bounds hold the point; the shape decides.
class ContainingPoint final : public b2QueryCallback {
public:
    explicit ContainingPoint(b2Vec2 point) : point_(point) {}

    bool ReportFixture(b2Fixture* fixture) override {
        const ColliderBody& entry = entryOf(*fixture);
        if ((!best_ || entry.order < best_->order) && fixture->TestPoint(point_)) best_ = &entry;
        return true;
    }

    const ColliderBody* best() const { return best_; }

private:
    b2Vec2 point_;
    const ColliderBody* best_ = nullptr;
};

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// Adds the colliders that are already enabled when the module is made; later ones come through
// OnEnable. Gravity is zero, as nothing here is simulated.
Physics2DWorld::Physics2DWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    for (GameObject* object : engine.AllObjects())
        for (Collider2D* collider : object->GetComponents<Collider2D>())
            if (collider->isActiveAndEnabled()) add(*collider);
}

Physics2DWorld::~Physics2DWorld() = default;

void Physics2DWorld::add(Collider2D& collider) {
    if (collider.worldSlot_ >= 0) return;
    joinedOrLeft_ = true;
    auto entry = std::make_unique<ColliderBody>();
    entry->collider = &collider;
    entry->order = nextOrder_++;
    const b2BodyDef staticBody;
    entry->body = world_->CreateBody(&staticBody);
    collider.worldSlot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(std::move(entry));
    follow(*bodies_.back());
}

// Fills the gap with the last entry instead of shifting the rest: removing slot 1 of 4 moves slot
// 3 to slot 1 and updates that collider's worldSlot_.
void Physics2DWorld::remove(Collider2D& collider) {
    const int slot = collider.worldSlot_;
    if (slot < 0) return;
    joinedOrLeft_ = true;
    world_->DestroyBody(bodies_[static_cast<size_t>(slot)]->body);
    bodies_[static_cast<size_t>(slot)] = std::move(bodies_.back());
    bodies_[static_cast<size_t>(slot)]->collider->worldSlot_ = slot;
    bodies_.pop_back();
    // Comes last because, when the removed entry is itself the last, the line that updates the
    // moved entry writes this collider's slot again.
    collider.worldSlot_ = -1;
}

void Physics2DWorld::follow(ColliderBody& entry) {
    const Transform& transform = entry.collider->transform();
    const Vec2 position = transform.position().xy();
    const float angle = radians(transform.rotation());
    if (position != entry.position || angle != entry.angle) {
        entry.body->SetTransform(toB2(position), angle);
        entry.position = position;
        entry.angle = angle;
    }

    const Vec3 scale = transform.lossyScale();
    const ColliderShape shape = entry.collider->Shape({scale.x, scale.y});
    if (shape == entry.shape) return;
    // A changed outline gets a new fixture rather than an edited one; CreateFixture copies the
    // shape, so the local shapes below may go out of scope.
    if (entry.fixture) entry.body->DestroyFixture(entry.fixture);
    entry.fixture = nullptr;
    entry.shape = shape;
    if (shape.empty()) return;

    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixture;
    if (shape.kind == ColliderShape::Kind::Box) {
        box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, toB2(shape.center), 0);
        fixture.shape = &box;
    } else {
        circle.m_p = toB2(shape.center);
        circle.m_radius = shape.radius;
        fixture.shape = &circle;
    }
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
    entry.fixture = entry.body->CreateFixture(&fixture);
}

RaycastHit2D Physics2DWorld::Raycast(Vec2 origin, Vec2 direction, float distance) {
    const float length = direction.magnitude();
    // The negated comparisons also refuse NaN, which fails both > and >=.
    if (!finite(origin) || !(length > 0) || !std::isfinite(length) || !(distance >= 0) ||
        !std::isfinite(distance))
        return {};
    // With direction (3, 4) and distance 10 the length is 5, so the end is the origin plus (6, 8).
    const Vec2 end = origin + direction * (distance / length);
    if (auto* draw = engine_.module<DebugDraw>()) draw->Add({origin, end, rayColour});

    if (joinedOrLeft_ || followedPlacements_ != Transform::placementChanges() ||
        followedShapes_ != Collider2D::shapeChanges()) {
        for (const auto& entry : bodies_) follow(*entry);
        // Box2D keeps every body moved in a buffer that only a step empties; a step of no time
        // pairs the moved bodies (static bodies make no contacts) and empties it, so that it
        // does not grow for as long as the game runs.
        world_->Step(0, 0, 0);
        followedPlacements_ = Transform::placementChanges();
        followedShapes_ = Collider2D::shapeChanges();
        joinedOrLeft_ = false;
    }
    // An origin inside a collider is a hit at distance 0, found separately because a Box2D ray
    // does not report a shape it starts in.
    if (Collider2D* inside = containing(origin)) return {inside, origin, 0, 0};
    // Also true when the distance is too small to change the origin in float precision; Box2D
    // needs a ray with some length.
    if (end == origin) return {};
    return nearestAlong(origin, end, distance);
}

Collider2D* Physics2DWorld::containing(Vec2 point) const {
    ContainingPoint query(toB2(point));
    b2AABB bounds;
    bounds.lowerBound = toB2(point);
    bounds.upperBound = toB2(point);
    world_->QueryAABB(&query, bounds);
    return query.best() ? query.best()->collider : nullptr;
}

RaycastHit2D Physics2DWorld::nearestAlong(Vec2 origin, Vec2 end, float distance) const {
    NearestAlongRay nearest;
    world_->RayCast(&nearest, toB2(origin), toB2(end));
    if (!nearest.best()) return {};
    const b2Vec2 point = nearest.point();
    // The fraction runs from 0 at the origin to 1 at the end: 0.25 of a distance of 8 is 2.
    return {nearest.best()->collider, {point.x, point.y}, nearest.fraction() * distance, nearest.fraction()};
}

}  // namespace platform
