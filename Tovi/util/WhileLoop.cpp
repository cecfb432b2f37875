/*
 * Calls action before advancing t, so the first report is 0.
 */
#include "Tovi/util/WhileLoop.h"

#include <limits>

#include "Tovi/util/Float.h"
#include "platform/core/Time.h"

namespace Tovi::YieldInstruction {

WhileLoop::WhileLoop(float duration_, std::function<void(float)> action_)
    : duration(duration_), action(std::move(action_)) {}

bool WhileLoop::keepWaiting() {
    if (action) action(t);
    // The lower bound of 0.001 keeps a zero or negative duration from stalling the wait.
    t += platform::Time::deltaTime() / Float::clamp(duration, 0.001f, std::numeric_limits<float>::max());
    return t < 1;
}

}  // namespace Tovi::YieldInstruction
