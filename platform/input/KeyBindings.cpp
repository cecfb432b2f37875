/*
 * Finds the object that a key presses: Find asks each enabled KeyBindings in the engine's order
 * through TargetFor, and the first active target ends the search.
 */
#include "platform/input/KeyBindings.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

GameObject* KeyBindings::TargetFor(KeyCode key) const {
    // A binding whose target is gone or inactive is passed over, so a later one can answer.
    for (const KeyBinding& binding : bindings_)
        if (GameObject* target = binding.target.get();
            binding.key == key && target && target->activeInHierarchy())
            return target;
    return nullptr;
}

GameObject* KeyBindings::Find(const Engine& engine, KeyCode key) {
    for (GameObject* object : engine.AllObjects())
        for (KeyBindings* bindings : object->GetComponents<KeyBindings>())
            if (bindings->isActiveAndEnabled())
                if (GameObject* target = bindings->TargetFor(key)) return target;
    return nullptr;
}

}  // namespace platform
