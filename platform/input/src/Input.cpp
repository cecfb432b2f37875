/*
 * Gives static access to the running engine's pointer position, or a zero vector without an engine
 * or input module.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"

namespace platform {

Vec2 Input::mousePosition() {
    const Engine* engine = Engine::currentOrNull();
    const InputModule* input = engine ? engine->module<InputModule>() : nullptr;
    return input ? input->mousePosition() : Vec2{};
}

}  // namespace platform
