/*
 * Registers the Animator class under the string "Animator"; changing that string breaks scenes
 * that use it.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorCodecs.h"
#include "platform/reflect/Register.h"
#include "platform/render/ImageCodecs.h"

namespace platform {

void RegisterAnimationTypes() {
    reflect::RegisterComponent<Animator>("Animator");
}

}  // namespace platform
