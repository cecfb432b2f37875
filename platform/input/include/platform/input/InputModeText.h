#pragma once
// A label that says what the player's input mode asks (see InputMode.h): `keys` while the player
// uses keys or pads, `touch` while they tap; an empty `touch` hides a key's hint on a touch
// screen. It sets the Text of its own object.
//
//     {"type": "InputModeText", "keys": "Enter to play", "touch": "Tap to play"}
#include <cstddef>
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

namespace platform {

class Text;

class InputModeText : public Behaviour {
public:
    std::string keys;
    std::string touch;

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
};

}  // namespace platform
