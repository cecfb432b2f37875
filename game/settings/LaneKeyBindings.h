#pragma once
// Points a round's key bindings at the player's lane keys (see LaneKeys) as the round comes
// alive: every authored binding of a lane button listed here is replaced by the keys of the
// groups, and each group's key caps and the round's keys hint show them. Goes on the object of
// the round's KeyBindings.
//
//     {"type": "LaneKeyBindings", "groups": [{"set": 0, "lanes": [...4 lane buttons], "caps": [...]}],
//      "hint": "UI/.../Keys", "hintFormat": "Lanes left to right: {0}, or {1}"}
#include <string>
#include <vector>

#include "game/settings/LaneKeys.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Text.h"

class LaneKeyBindings : public platform::Behaviour {
public:
    struct Group {
        LaneKeys::Set set = LaneKeys::Set::OnePlayer;
        std::vector<platform::Ref<platform::GameObject>> lanes;  // Left, Up, Down, Right
        std::vector<platform::Ref<platform::Text>> caps;         // none, or one a lane

        static auto fieldList() {
            using namespace platform::reflect;
            return fields(field("set", &Group::set), field("lanes", &Group::lanes), field("caps", &Group::caps));
        }
    };

    std::vector<Group> groups;
    platform::Ref<platform::Text> hint;
    // {0}, {1}, ...: the groups' keys, left to right.
    std::string hintFormat;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("groups", &LaneKeyBindings::groups), field("hint", &LaneKeyBindings::hint),
                      field("hintFormat", &LaneKeyBindings::hintFormat));
    }

    void Awake() override;
};
