/*
 * Checks a controller's states against its parameters, stopping at the first fault. Each fault
 * goes through failAt, which builds the path to the field.
 */
#include "platform/animation/AnimatorController.h"

#include <string>

#include "platform/reflect/Codec.h"

namespace platform {
namespace {

// State 1 with field "when.Pass" gives "states[1].when.Pass"; an empty field gives "states[1]". It
// never returns, so Validate may use the parameter pointer after its null check.
[[noreturn]] void failAt(size_t state, const std::string& field, const std::string& message) {
    throw reflect::FieldError("states[" + std::to_string(state) + "]" + (field.empty() ? "" : "." + field),
                              message);
}

}  // namespace

void AnimatorController::Validate() const {
    for (size_t i = 0; i < states.size(); ++i) {
        const AnimatorState& state = states[i];
        for (const AnimatorValue& condition : state.when) {
            const AnimatorValue* parameter = FindValue(parameters, condition.name);
            if (!parameter) failAt(i, "when." + condition.name, "no parameter of this name");
            if (parameter->type != condition.type)
                failAt(i, "when." + condition.name,
                       std::string("the parameter is of type ") + AnimatorValue::TypeName(parameter->type));
        }
        if (state.sprite && !state.frames.empty())
            failAt(i, "", "a state shows a sprite or frames, not both");
        // Written as a negation so that a NaN rate is refused too. Even a single frame needs a
        // rate.
        if (!state.frames.empty() && !(state.frameRate > 0))
            failAt(i, "frameRate", "frames need a frame rate above 0");
    }
}

}  // namespace platform
