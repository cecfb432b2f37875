#pragma once
// A short message over a song list, such as why a song did not unlock. It stays until its close
// button (or the back key, through the round's key bindings) closes it, or until another
// message replaces it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Text.h"

class Notice : public platform::Behaviour {
public:
    platform::Ref<platform::Text> message;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("message", &Notice::message));
    }

    void Show(const std::string& text);
    void Hide();

    // The notice of a song list's screen (its child "Notice"), or nullptr.
    static Notice* Of(platform::GameObject& screen);
};
