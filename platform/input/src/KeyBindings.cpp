/*
 * Finds the object a key should press, walking the engine's objects and, within each live
 * KeyBindings, its bindings in order.
 */
#include "platform/input/KeyBindings.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

// A binding whose target is gone, inactive or refused by `accepts` is passed over, so a later
// binding of the same key can still win.
GameObject* KeyBindings::TargetFor(KeyCode key, const std::function<bool(const GameObject&)>& accepts) const {
    for (const KeyBinding& binding : bindings_)
        if (GameObject* target = binding.target.get();
            binding.key == key && target && target->activeInHierarchy() && (!accepts || accepts(*target)))
            return target;
    return nullptr;
}

GameObject* KeyBindings::Find(const Engine& engine, KeyCode key,
                              const std::function<bool(const GameObject&)>& accepts) {
    for (GameObject* object : engine.AllObjects())
        for (KeyBindings* bindings : object->GetComponents<KeyBindings>())
            if (bindings->isActiveAndEnabled())
                if (GameObject* target = bindings->TargetFor(key, accepts)) return target;
    return nullptr;
}

}  // namespace platform
