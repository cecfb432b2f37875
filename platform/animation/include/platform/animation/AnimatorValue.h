#pragma once
// A named bool or int: one of an Animator's parameters, or the value a state's condition asks
// of one. Authored as an object of names and values: {"Pass": false, "Check": 0}.
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Fields.h"

namespace platform {

struct AnimatorValue {
    enum class Type { Bool, Int };

    std::string name;
    Type type = Type::Bool;
    int value = 0;  // a bool is 0 or 1

    static const char* TypeName(Type type) { return type == Type::Bool ? "bool" : "int"; }
};

// The value of that name, or nullptr.
const AnimatorValue* FindValue(const std::vector<AnimatorValue>& values, std::string_view name);

}  // namespace platform

// Authored as an object of names and values (platform/animation/AnimatorCodecs.h).
template <>
inline constexpr bool platform::reflect::ownCodec<std::vector<platform::AnimatorValue>> = true;
