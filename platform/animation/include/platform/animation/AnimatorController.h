#pragma once
// An Animator's authored state machine: its parameters with their starting values, and its
// states in the order they are tried; the last one usually has no conditions.
//
//     {"parameters": {"Pass": false, "Miss": false},
//      "states": [{"name": "Pass", "when": {"Pass": true}, ...}, {"name": "Idle", ...}]}
#include <vector>

#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorValue.h"
#include "platform/reflect/Fields.h"

namespace platform {

struct AnimatorController {
    std::vector<AnimatorValue> parameters;
    std::vector<AnimatorState> states;

    // Throws reflect::FieldError naming the first state field that asks for an undeclared
    // parameter or a value of the wrong type, gives both a sprite and frames, or has frames
    // without a frame rate above 0.
    void Validate() const;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("parameters", &AnimatorController::parameters),
                      field("states", &AnimatorController::states));
    }
};

}  // namespace platform

// Read whole and checked against its parameters (platform/animation/AnimatorCodecs.h).
template <>
inline constexpr bool platform::reflect::ownCodec<platform::AnimatorController> = true;
