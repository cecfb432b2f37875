#pragma once
// A rectangle collider: `size` in the object's local units around `offset`, turned with the
// object's rotation and stretched by its world scale.
#include "platform/physics2d/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void size(Vec2 value) {
        size_ = value;
        outlineChanged();
    }

    ColliderShape Shape(Vec2 worldScale) const override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("size", &BoxCollider2D::size_), Collider2D::fieldList());
    }

private:
    Vec2 size_{1, 1};
};

}  // namespace platform
