#pragma once
// A pooled prop of the engine demo: drifts at `velocity` (world units a second of scaled time),
// swaying sideways by up to `sway`, and puts itself back to sleep, which gives it back to the
// pool, `lifetime` seconds after it came into use.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"

class Floater : public platform::Behaviour {
public:
    platform::Vec2 velocity{0, 1};
    float sway = 0;
    float lifetime = 2;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("velocity", &Floater::velocity), field("sway", &Floater::sway),
                      field("lifetime", &Floater::lifetime));
    }

    void OnEnable() override;
    void Update() override;

private:
    float age_ = 0;
};
