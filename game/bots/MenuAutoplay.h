#pragma once
// The player bot's hand on the menus when the run is started with autoplay: presses the first
// shown of its buttons once it has been shown for `reactionTime` seconds (the policy's accept
// button on the boot scene, a mode on the home scene) or an open ad's Close once the ad is
// over, so that an autoplayed run goes from launch to play as a player's does. Without
// autoplay it switches itself off.
#include <vector>

#include "game/bots/PlayerBot.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class MenuAutoplay : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> buttons;
    float reactionTime = 0.8f;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("buttons", &MenuAutoplay::buttons), field("reactionTime", &MenuAutoplay::reactionTime));
    }

    void Start() override;
    void Update() override;

private:
    PlayerBot bot_;
};
