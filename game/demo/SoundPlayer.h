#pragma once
// Plays the clip of the audio source on its object when its Play is called, so that a button's
// click can start a sound (the source itself has no method a scene can call).
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

class SoundPlayer : public platform::Behaviour {
public:
    platform::AudioSource* src();

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(method("Play", &SoundPlayer::Play));
    }

    void Play();

private:
    platform::Ref<platform::AudioSource> _src;
};
