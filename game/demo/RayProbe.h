#pragma once
// Casts a 2D ray from its object each frame and names what it meets in a label ("ray hits
// Target", "ray hits nothing"). A beam sprite, when given, is laid along the ray up to the hit.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

class RayProbe : public platform::Behaviour {
public:
    platform::Vec2 direction{1, 0};
    float distance = 10;
    platform::Ref<platform::Text> hitText;
    platform::Ref<platform::SpriteRenderer> beam;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("direction", &RayProbe::direction), field("distance", &RayProbe::distance),
                      field("hitText", &RayProbe::hitText), field("beam", &RayProbe::beam));
    }

    void Update() override;

private:
    void showBeam(platform::Vec2 origin, float length);
};
