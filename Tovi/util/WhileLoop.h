#pragma once
// A progress wait: each frame it reports how far it has come (0 up to, never reaching, 1) and
// ends once `duration` seconds of scaled time have passed. One instance serves one wait.
#include <functional>

#include "platform/core/Routine.h"

namespace Tovi::YieldInstruction {

class WhileLoop : public platform::CustomYieldInstruction {
public:
    WhileLoop(float duration, std::function<void(float)> action);
    bool keepWaiting() override;

    float duration;
    std::function<void(float)> action;
    float t = 0;
};

}  // namespace Tovi::YieldInstruction
