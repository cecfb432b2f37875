#pragma once
// Makes the audio source on its object follow the music switch: applies the remembered switch
// when it starts and follows every change while it is enabled.
#include "Tovi/core/Multicast.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class MusicState : public platform::Behaviour {
public:
    platform::Ref<platform::AudioSource> src;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMusicStateChanged(bool enabled);

    Tovi::Multicast<bool>::Subscription subscription_ = 0;
};
