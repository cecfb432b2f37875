/*
 * Ties the name "Animator" to its component type for the reflection registry.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/reflect/Register.h"

namespace platform {

void RegisterAnimationTypes() {
    reflect::RegisterComponent<Animator>("Animator");
}

}  // namespace platform
