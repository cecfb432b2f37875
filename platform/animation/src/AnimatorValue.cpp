/*
 * Linear search by exact name; the first match wins, and the pointer lasts only until the vector
 * is changed.
 */
#include "platform/animation/AnimatorValue.h"

#include <algorithm>

namespace platform {

const AnimatorValue* FindValue(const std::vector<AnimatorValue>& values, std::string_view name) {
    const auto found =
        std::find_if(values.begin(), values.end(), [&](const AnimatorValue& v) { return v.name == name; });
    return found == values.end() ? nullptr : &*found;
}

}  // namespace platform
