#pragma once
// Keys that press buttons: holding a key holds its target pressed, and letting go releases and
// clicks it, through the event system as a finger would. Of several bindings of one key the
// first whose target is active wins, so each screen can bind Escape to its own back button.
//
//     {"type": "KeyBindings", "bindings": [{"key": "D", "target": "Canvas/Lanes/Left"}]}
//
// The desktop defaults that the game's scenes follow:
//   one player   D F J K, the lane buttons from left to right, and the arrow keys Left Up Down
//                Right, each to the lane of its direction;
//   two players  player one A W S D to Left Up Down Right, player two the arrow keys;
//   Escape       the back button of the screen shown (menu, close).
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/KeyCode.h"
#include "platform/reflect/Fields.h"

namespace platform {

class Engine;

struct KeyBinding {
    KeyCode key;
    Ref<GameObject> target;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("key", &KeyBinding::key), field("target", &KeyBinding::target));
    }
};

class KeyBindings : public Behaviour {
public:
    const std::vector<KeyBinding>& bindings() const { return bindings_; }
    void bindings(std::vector<KeyBinding> value) { bindings_ = std::move(value); }

    // The first target bound to the key that is active in the hierarchy (and that `accepts`,
    // when given), or nullptr.
    GameObject* TargetFor(KeyCode key, const std::function<bool(const GameObject&)>& accepts = {}) const;
    // The same over every live KeyBindings of the loaded scenes, in hierarchy order.
    static GameObject* Find(const Engine& engine, KeyCode key,
                            const std::function<bool(const GameObject&)>& accepts = {});

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("bindings", &KeyBindings::bindings_));
    }

private:
    std::vector<KeyBinding> bindings_;
};

}  // namespace platform
