#pragma once
// Makes floating health bars from a template as children of their owners, at a set offset and
// at the template's own size whatever the owner's scale, and can hold every bar at one world
// rotation. A bar leaves the list when it is disabled.
#include <vector>

#include "Tovi/core/Singleton.h"
#include "Tovi/util/Health.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

class HealthManager : public Singleton<HealthManager> {
public:
    platform::Ref<Health> Source;
    platform::Vec3 position{};
    bool lockRotation = false;
    // Euler angles in degrees; the engine turns objects about z only, so z is the one used.
    platform::Vec3 rotationConstraint{};
    std::vector<platform::Ref<Health>> Healths;
    // rotationConstraint as the world rotation the bars are held at, in degrees about z.
    float euler = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        using M = HealthManager;
        return fields(field("Source", &M::Source), field("position", &M::position),
                      field("lockRotation", &M::lockRotation),
                      field("rotationConstraint", &M::rotationConstraint));
    }

    // A bar of full health `Health` for `handler`, at the local offset position + offset.
    Health& CreateHealth(int Health, platform::Vec3 offset, platform::Transform& handler);
    // The same, then turned to `rotation` degrees in the world.
    Health& CreateHealth(int Health, platform::Vec3 offset, float rotation, platform::Transform& handler);
    void Remove(const Health& health);

    void Start() override;
    void Update() override;
};

}  // namespace Tovi
