#pragma once
// A circle collider of `radius` local units around `offset`. A circle stays round: its radius
// grows with the larger of the object's two world scale factors.
#include "platform/physics2d/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void radius(float value) {
        radius_ = value;
        outlineChanged();
    }

    ColliderShape Shape(Vec2 worldScale) const override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("radius", &CircleCollider2D::radius_), Collider2D::fieldList());
    }

private:
    float radius_ = 0.5f;
};

}  // namespace platform
