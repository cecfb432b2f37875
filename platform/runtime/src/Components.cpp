/*
 * Registers the types of six engine modules in turn, render first and input last, so that a scene
 * loaded afterwards can name them.
 */
#include "Components.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/input/InputTypes.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace platform {

void RegisterComponents() {
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterPhysics2DTypes();
    RegisterAnimationTypes();
    RegisterUiTypes();
    RegisterInputTypes();
}

}  // namespace platform
