#pragma once
// The sound and music switches as two buttons: their clicks flip the remembered switches of the
// audio manager, and their icons show the switches' state, also after a change made elsewhere.
#include <memory>

#include "Tovi/core/Multicast.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Image.h"

class AudioSwitchButtons : public platform::Behaviour {
public:
    platform::Ref<platform::Image> soundIcon;
    platform::Ref<platform::Image> musicIcon;
    std::shared_ptr<const platform::Sprite> soundOn;
    std::shared_ptr<const platform::Sprite> soundOff;
    std::shared_ptr<const platform::Sprite> musicOn;
    std::shared_ptr<const platform::Sprite> musicOff;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(
            field("soundIcon", &AudioSwitchButtons::soundIcon),
            field("musicIcon", &AudioSwitchButtons::musicIcon),
            field("soundOn", &AudioSwitchButtons::soundOn), field("soundOff", &AudioSwitchButtons::soundOff),
            field("musicOn", &AudioSwitchButtons::musicOn), field("musicOff", &AudioSwitchButtons::musicOff),
            method("ToggleSound", &AudioSwitchButtons::ToggleSound),
            method("ToggleMusic", &AudioSwitchButtons::ToggleMusic));
    }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void ToggleSound();
    void ToggleMusic();

private:
    void showSound(bool enabled);
    void showMusic(bool enabled);

    Tovi::Multicast<bool>::Subscription soundSubscription_ = 0;
    Tovi::Multicast<bool>::Subscription musicSubscription_ = 0;
};
