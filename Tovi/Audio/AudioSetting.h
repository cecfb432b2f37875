/*
 * Holds one audio source's properties as plain data, with a default for each value. ApplyTo pushes
 * them to a source, and fieldList pairs each member with a name for the reflection layer. Both
 * lists are written by hand and must grow together with the struct.
 */
#pragma once
// Every property of one channel's audio source, applied in this order.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/Fields.h"

namespace Tovi {

struct AudioSetting {
    std::shared_ptr<platform::AudioClip> audioClip;
    std::shared_ptr<platform::AudioMixerGroup> output;
    // For the two channels that Audio creates, the remembered switch overrides this value during
    // initialization.
    bool mute = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool playOnAwake = true;
    bool loop = false;
    int priority = 128;
    float volume = 1.0f;
    float pitch = 1.0f;
    float stereoPan = 0.0f;
    float spatialBlend = 0.0f;
    // ApplyTo passes this to the source's reverbZoneMix.
    float preverbZoneMix = 1.0f;

    void ApplyTo(platform::AudioSource& source) const;

    // A member left out here is unknown to reflection, and one left out of ApplyTo never reaches
    // the source.
    static auto fieldList() {
        using namespace platform::reflect;
        using S = AudioSetting;
        return fields(field("audioClip", &S::audioClip), field("output", &S::output), field("mute", &S::mute),
                      field("bypassEffects", &S::bypassEffects),
                      field("bypassListenerEffects", &S::bypassListenerEffects),
                      field("bypassReverbZones", &S::bypassReverbZones),
                      field("playOnAwake", &S::playOnAwake), field("loop", &S::loop),
                      field("priority", &S::priority), field("volume", &S::volume), field("pitch", &S::pitch),
                      field("stereoPan", &S::stereoPan), field("spatialBlend", &S::spatialBlend),
                      field("preverbZoneMix", &S::preverbZoneMix));
    }
};

}  // namespace Tovi
