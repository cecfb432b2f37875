/*
 * Registers the input components with the reflection layer, each under the name that a scene's
 * "type" member gives, as in {"type": "PadBindings"}.
 */
#include "platform/input/InputTypes.h"

#include "PadBindings.h"
#include "PadButtonCodec.h"
#include "platform/input/ButtonNavigation.h"
#include "platform/input/InputModeText.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyCapture.h"
#include "platform/input/KeyCodeCodec.h"
#include "platform/reflect/Register.h"

namespace platform {

void RegisterInputTypes() {
    reflect::RegisterComponent<KeyBindings>("KeyBindings");
    reflect::RegisterComponent<ButtonNavigation>("ButtonNavigation");
    // Reading the `button` field by name needs the Codec<PadButton> specialization from
    // PadButtonCodec.h, so keep that include although nothing here mentions it.
    reflect::RegisterComponent<PadBindings>("PadBindings");
    reflect::RegisterComponent<KeyCapture>("KeyCapture");
    reflect::RegisterComponent<InputModeText>("InputModeText");
}

}  // namespace platform
