#pragma once
// A floating health bar: its sprite's material shows health ÷ startHealth in the float
// property `property`, and the sprite shows only while its owner is hurt but alive
// (1 ≤ health < startHealth).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovi {

class Health : public platform::Behaviour {
public:
    std::string property{platform::Material::horizontalFill};
    std::int32_t startHealth = 0;
    std::function<void(int)> onValueChanged;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("property", &Health::property), field("startHealth", &Health::startHealth),
                      field("_health", &Health::_health));
    }

    platform::SpriteRenderer& spriteRenderer();
    int health() const { return _health; }
    void health(int value);
    // Full health: sets startHealth, then health, to `Health`.
    void LoadHealth(int Health);

    // Leaves the manager's list of bars for good.
    void OnDisable() override;

private:
    platform::Ref<platform::SpriteRenderer> _spriteRenderer;
    std::int32_t _health = 0;
};

}  // namespace Tovi
