#pragma once
// A label that says what the player's input mode asks (see InputMode.h): `keys` while the player
// uses keys or pads, `touch` while they tap; an empty `touch` hides a key's hint on a touch
// screen. It sets the Text of its own object, and looks again only when the mode, its own
// texts or anything the interface shows changed (see LayoutChanges).
//
//     {"type": "InputModeText", "keys": "Enter to play", "touch": "Tap to play"}
#include <cstddef>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/SharedText.h"
#include "platform/reflect/Fields.h"

namespace platform {

class Text;

class InputModeText : public Behaviour {
public:
    // Shared, so that telling whether the wanted text is the one shown compares two pointers.
    SharedText keys;
    SharedText touch;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("keys", &InputModeText::keys), field("touch", &InputModeText::touch));
    }

    void OnEnable() override;
    void LateUpdate() override;

private:
    // The object's first Text and where it stands among the components, looked for again only
    // when that place holds something else.
    Text* label();
    Ref<Text> label_;
    size_t labelAt_ = 0;
    // What was shown, and the count of the interface's changes then: the label's own text
    // changing counts among them.
    SharedText shown_;
    std::uint64_t shownAtChanges_ = 0;
    bool shownOnce_ = false;
};

}  // namespace platform
