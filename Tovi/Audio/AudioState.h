#pragma once
// Makes the audio source on its object follow the sound switch from the moment it is enabled.
#include "Tovi/core/Multicast.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class AudioState : public platform::Behaviour {
public:
    platform::AudioSource* src();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSoundStateChanged(bool enabled);

    platform::Ref<platform::AudioSource> _src;
    Tovi::Multicast<bool>::Subscription subscription_ = 0;
};
