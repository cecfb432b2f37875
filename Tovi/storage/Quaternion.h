#pragma once
// A rotation of four floats, as the preference store keeps it: {"x", "y", "z", "w"}.
#include "platform/reflect/Fields.h"

namespace Tovi {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr bool operator==(const Quaternion&) const = default;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("x", &Quaternion::x), field("y", &Quaternion::y), field("z", &Quaternion::z),
                      field("w", &Quaternion::w));
    }
};

}  // namespace Tovi
