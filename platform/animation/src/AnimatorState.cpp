/*
 * Tests a state's conditions against the current values; a state with no conditions holds at once,
 * so states after it are never chosen.
 */
#include "platform/animation/AnimatorState.h"

#include <algorithm>

namespace platform {

bool AnimatorState::Holds(const std::vector<AnimatorValue>& parameters) const {
    return std::all_of(when.begin(), when.end(), [&](const AnimatorValue& condition) {
        const AnimatorValue* parameter = FindValue(parameters, condition.name);
        return parameter && parameter->type == condition.type && parameter->value == condition.value;
    });
}

}  // namespace platform
