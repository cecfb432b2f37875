#pragma once
// How an Animator's controller is authored: parameters and conditions as objects of names and
// values, and a controller whose states may only ask for parameters it declares, each with a
// value of the parameter's type, so a mistyped name stops the load instead of never matching.
#include <vector>

#include "platform/animation/AnimatorValue.h"
#include "platform/reflect/Codec.h"

namespace platform {
struct AnimatorController;
}

namespace platform::reflect {

template <>
struct Codec<std::vector<AnimatorValue>> {
    static void read(const nlohmann::json& v, std::vector<AnimatorValue>& out, ReadContext& context);
    static nlohmann::ordered_json write(const std::vector<AnimatorValue>& v);
    static void copy(const std::vector<AnimatorValue>& src, std::vector<AnimatorValue>& dst, const CopyMap&) {
        dst = src;
    }
};

template <>
struct Codec<AnimatorController> {
    static void read(const nlohmann::json& v, AnimatorController& out, ReadContext& context);
    static nlohmann::ordered_json write(const AnimatorController& v);
    static void copy(const AnimatorController& src, AnimatorController& dst, const CopyMap& map);
};

}  // namespace platform::reflect
