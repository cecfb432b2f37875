#pragma once
// The demo's health panel: a floating bar over each spinning target, held level by the health
// manager. Hit takes `damage` from every target, with a pooled impact and damage number (and a
// knock-out label at no health); Heal gives it back. Bars hide at full health and at none.
#include <vector>

#include "Tovi/util/Health.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Text.h"

class HealthBench : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> targets;
    platform::Ref<platform::Text> healthText;
    int fullHealth = 100;
    int damage = 25;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("targets", &HealthBench::targets), field("healthText", &HealthBench::healthText),
                      field("fullHealth", &HealthBench::fullHealth), field("damage", &HealthBench::damage),
                      method("Hit", &HealthBench::Hit), method("Heal", &HealthBench::Heal));
    }

    void Hit();
    void Heal();

    void Start() override;

private:
    void show();

    std::vector<platform::Ref<Tovi::Health>> bars_;
};
