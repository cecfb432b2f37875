/*
 * Builds each bar under its owner, fills, places and counter-scales it, then lists it in Healths.
 * Update walks that list while lockRotation is on and turns the surviving bars to euler. Start has
 * to come first: it copies rotationConstraint.z into euler once, so later changes to the
 * constraint do not reach the bars.
 */
#include "Tovi/util/HealthManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"

namespace Tovi {

Health& HealthManager::CreateHealth(int Health, platform::Vec3 offset, platform::Transform& handler) {
    Tovi::Health* copy = platform::Instantiate(*Source, &handler);
    if (!copy) throw platform::MissingReference("the health bar template lost its Tovi::Health in the copy");
    Tovi::Health& bar = *copy;
    // The fill is health ÷ startHealth, so the divisor is set first.
    bar.startHealth = Health;
    bar.health(Health);
    platform::Transform& placement = bar.transform();
    placement.localPosition(position + offset);
    // At local scale 1, lossyScale gives the owner's scale alone. With an owner at 2 and a
    // template at 0.5, the local scale becomes 0.5 / 2 = 0.25, which shows as 0.5.
    placement.localScale({1, 1, 1});
    const platform::Vec3 wanted = Source->transform().localScale();
    const platform::Vec3 world = placement.lossyScale();
    placement.localScale({wanted.x / world.x, wanted.y / world.y, wanted.z / world.z});
    Healths.push_back(&bar);
    return bar;
}

Health& HealthManager::CreateHealth(int Health, platform::Vec3 offset, float rotation,
                                    platform::Transform& handler) {
    Tovi::Health& bar = CreateHealth(Health, offset, handler);
    // While lockRotation is on, the next Update replaces this angle with euler.
    bar.transform().rotation(rotation);
    return bar;
}

void HealthManager::Remove(const Health& health) {
    const auto found = std::find_if(Healths.begin(), Healths.end(),
                                    [&](const platform::Ref<Health>& bar) { return bar == &health; });
    // A bar that is not listed is ignored, so removing one twice does no harm.
    if (found != Healths.end()) Healths.erase(found);
}

void HealthManager::Start() {
    euler = rotationConstraint.z;
}

void HealthManager::Update() {
    if (!lockRotation) return;
    for (const platform::Ref<Health>& bar : Healths)
        if (bar) bar->transform().rotation(euler);
}

}  // namespace Tovi
