#pragma once
// Starts a routine on a component; the routine comes first, the owner second.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Tovi {

class Corountine {
public:
    static platform::RoutineHandle Invoke(platform::Routine enumerator, platform::Behaviour* behaviour);
};

}  // namespace Tovi
