#pragma once
// The running engine's input, for code that has no module at hand.
#include "platform/core/Math.h"

namespace platform {

class Input {
public:
    // Where the mouse or the latest finger was, in pixels from the bottom left; (0, 0) without
    // an input module.
    static Vec2 mousePosition();
};

}  // namespace platform
