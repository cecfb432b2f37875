/*
 * Copies every field of a setting onto an audio source through its setters, replacing what the
 * source held before; the setting itself stays unchanged, so it can be applied to several sources.
 */
#include "Tovi/Audio/AudioSetting.h"

namespace Tovi {

void AudioSetting::ApplyTo(platform::AudioSource& source) const {
    source.clip(audioClip);
    source.outputAudioMixerGroup(output);
    source.mute(mute);
    source.bypassEffects(bypassEffects);
    source.bypassListenerEffects(bypassListenerEffects);
    source.bypassReverbZones(bypassReverbZones);
    source.playOnAwake(playOnAwake);
    source.loop(loop);
    source.priority(priority);
    source.volume(volume);
    source.pitch(pitch);
    source.panStereo(stereoPan);
    source.spatialBlend(spatialBlend);
    source.reverbZoneMix(preverbZoneMix);
}

}  // namespace Tovi
