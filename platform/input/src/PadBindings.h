#pragma once
// Pad buttons that press buttons, as KeyBindings do for keys: holding a pad button holds its
// target pressed, and letting go releases and clicks it, through the event system. A binding
// names the player whose pad it listens to, or 0 for every pad. Of several bindings of one
// button the first whose target is active wins.
//
//     {"type": "PadBindings", "bindings": [{"button": "dpleft", "player": 1, "target": "Canvas/Left"}]}
//
// The game's scenes follow SDL's standard pad: the D-pad and the face buttons X, Y, A, B (left,
// top, bottom, right) play the lanes Left, Up, Down, Right; Start the tap to play, next week
// and play again; Back and Guide the menu buttons. In the two-player round player 1's pad plays
// the left lanes and player 2's the right ones.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/input/PadButton.h"
#include "platform/reflect/Fields.h"

namespace platform {

class Engine;

struct PadBinding {
    PadButton button;
    int player = 0;
    Ref<GameObject> target;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("button", &PadBinding::button), field("player", &PadBinding::player),
                      field("target", &PadBinding::target));
    }
};

class PadBindings : public Behaviour {
public:
    const std::vector<PadBinding>& bindings() const { return bindings_; }
    void bindings(std::vector<PadBinding> value) { bindings_ = std::move(value); }

    // The first target bound to the button of this player's pad that is active in the
    // hierarchy (and that `accepts`, when given), or nullptr.
    GameObject* TargetFor(PadButton button, int player,
                          const std::function<bool(const GameObject&)>& accepts = {}) const;
    // The same over every live PadBindings of the loaded scenes, in hierarchy order.
    static GameObject* Find(const Engine& engine, PadButton button, int player,
                            const std::function<bool(const GameObject&)>& accepts = {});

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("bindings", &PadBindings::bindings_));
    }

private:
    std::vector<PadBinding> bindings_;
};

}  // namespace platform
