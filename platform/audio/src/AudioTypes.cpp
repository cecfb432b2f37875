/*
 * Registers the audio component and asset types by name, and one shared preparation step for both
 * sound file extensions.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioCodecs.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/Register.h"
#include "platform/resources/AssetPreparation.h"

namespace platform {

void RegisterAudioTypes() {
    reflect::RegisterComponent<AudioSource>("AudioSource");
    reflect::RegisterAsset<AudioMixerGroup>("AudioMixerGroup");
    const auto prepareClip = [](const std::string& path, bool) -> std::shared_ptr<const void> {
        std::shared_ptr<AudioClip> clip = AudioClip::Load(path);
        clip->Prepare();
        // Converting to a pointer to void keeps shared ownership, so the clip lives as long as the
        // caller holds the result.
        return clip;
    };
    AssetPreparation::Register(".ogg", prepareClip);
    AssetPreparation::Register(".wav", prepareClip);
}

}  // namespace platform
