/*
 * Registers the audio source as a component and the mixer group as an asset, under their scene
 * names.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/Register.h"

namespace platform {

void RegisterAudioTypes() {
    reflect::RegisterComponent<AudioSource>("AudioSource");
    reflect::RegisterAsset<AudioMixerGroup>("AudioMixerGroup");
}

}  // namespace platform
