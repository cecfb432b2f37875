/*
 * Casts from the object's current position every frame and hands the hit distance, or the full
 * range on a miss, to a helper that fits the beam to it.
 */
#include "game/demo/RayProbe.h"

#include <cmath>
#include <numbers>

#include "platform/physics2d/Physics2D.h"

void RayProbe::Update() {
    const platform::Vec2 origin = transform().position().xy();
    const platform::RaycastHit2D hit = platform::Physics2D::Raycast(origin, direction, distance);
    hitText->text(hit ? "ray hits " + hit.collider->gameObject().name() : "ray hits nothing");
    if (beam) showBeam(origin, hit ? hit.distance : distance);
}

// The beam's sprite is stretched along x to the length; its authored y scale is its thickness.
void RayProbe::showBeam(platform::Vec2 origin, float length) {
    // Scaled to length 1, so (3, 4) becomes (0.6, 0.8); direction must not be zero.
    const platform::Vec2 way = direction * (1 / direction.magnitude());
    platform::Transform& line = beam->transform();
    // The sprite is placed by its middle, half the length along the ray.
    const platform::Vec2 middle = origin + way * (length / 2);
    line.position({middle.x, middle.y, line.position().z});
    line.rotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
    // A length of 10 over a sprite 2 wide gives a scale of 5.
    const float width = beam->sprite() ? beam->sprite()->size().x : 1;
    line.localScale({length / width, line.localScale().y, 1});
}
