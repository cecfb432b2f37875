/*
 * Keeps a health value and mirrors it in a sprite's material and visibility, then tells the
 * listener. Disabling the component removes it from the health manager.
 */
#include "Tovi/util/Health.h"

#include "Tovi/util/HealthManager.h"
#include "platform/core/GameObject.h"

namespace Tovi {

platform::SpriteRenderer& Health::spriteRenderer() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<platform::SpriteRenderer>();
    if (!_spriteRenderer)
        throw platform::MissingReference(gameObject().path() + " has no sprite for its health");
    return *_spriteRenderer;
}

void Health::health(int value) {
    _health = value;
    platform::SpriteRenderer& bar = spriteRenderer();
    // The casts avoid integer division: 30 of 120 gives 0.25, not 0.
    bar.material().SetFloat(property, static_cast<float>(_health) / static_cast<float>(startHealth));
    // The bar shows only for a partial value, hidden at full health and below 1.
    bar.enabled(_health >= 1 && _health < startHealth);
    if (onValueChanged) onValueChanged(_health);
}

void Health::LoadHealth(int Health) {
    // Set first, because health() divides by it and compares with it.
    startHealth = Health;
    health(Health);
}

void Health::OnDisable() {
    platform::Ref<HealthManager> manager = HealthManager::instance();
    if (!manager) throw platform::MissingReference(gameObject().path() + ": no health manager to leave");
    manager->Remove(*this);
}

}  // namespace Tovi
