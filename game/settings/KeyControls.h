#pragma once
// The settings screen's lane keys: a button for each lane of each set of LaneKeys (set by set,
// lanes Left to Right, captioned with the lane's key). Pressing one arms the key capture, and the
// next key pressed plays that lane from then on, unless it is refused: the line below the
// buttons says why (a key another lane of that round plays, or one the menus keep) and the next
// key is tried. Escape keeps the lane's key. Reset brings back every default key.
#include <vector>

#include "game/settings/LaneKeys.h"
#include "platform/core/Component.h"
#include "platform/input/KeyCapture.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class KeyControls : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Button>> buttons;
    std::vector<platform::Ref<platform::Text>> captions;
    platform::Ref<platform::Text> status;
    platform::Ref<platform::KeyCapture> capture;

    static auto fieldList() {
        using namespace platform::reflect;
        using C = KeyControls;
        return fields(field("buttons", &C::buttons), field("captions", &C::captions), field("status", &C::status),
                      field("capture", &C::capture), method("Reset", &C::Reset));
    }

    void Start() override;
    void Reset();

private:
    void choose(int slot);
    void listen(int slot);
    void take(int slot, platform::KeyCode key);
    void show();
};
