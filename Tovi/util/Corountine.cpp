/*
 * Hands a routine to its owner component and returns the handle; a null owner throws before
 * anything starts.
 */
#include "Tovi/util/Corountine.h"

#include "platform/core/Object.h"

namespace Tovi {

platform::RoutineHandle Corountine::Invoke(platform::Routine enumerator, platform::Behaviour* behaviour) {
    if (!behaviour) throw platform::MissingReference("a routine needs an owner component");
    return behaviour->StartCoroutine(std::move(enumerator));
}

}  // namespace Tovi
