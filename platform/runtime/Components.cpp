/*
 * Registers the render types alone as the known component types.
 */
#include "platform/runtime/Components.h"

#include "platform/audio/AudioTypes.h"
#include "platform/render/RenderTypes.h"

namespace platform {

void RegisterComponents() {
    RegisterRenderTypes();
}

}  // namespace platform
