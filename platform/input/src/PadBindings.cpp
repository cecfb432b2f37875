/*
 * Finds the object that a player's pad button should press, trying bindings in order over the
 * engine's objects.
 */
#include "PadBindings.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

// Order decides, not how exact a binding is: one for player 0 listed before one for player 2 also
// takes player 2's press, unless its target is gone, inactive or refused.
GameObject* PadBindings::TargetFor(PadButton button, int player,
                                   const std::function<bool(const GameObject&)>& accepts) const {
    for (const PadBinding& binding : bindings_)
        if (GameObject* target = binding.target.get();
            binding.button == button && (binding.player == 0 || binding.player == player) && target &&
            target->activeInHierarchy() && (!accepts || accepts(*target)))
            return target;
    return nullptr;
}

GameObject* PadBindings::Find(const Engine& engine, PadButton button, int player,
                              const std::function<bool(const GameObject&)>& accepts) {
    for (GameObject* object : engine.AllObjects())
        for (PadBindings* bindings : object->GetComponents<PadBindings>())
            if (bindings->isActiveAndEnabled())
                if (GameObject* target = bindings->TargetFor(button, player, accepts)) return target;
    return nullptr;
}

}  // namespace platform
