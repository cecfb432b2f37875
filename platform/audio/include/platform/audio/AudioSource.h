#pragma once
// A component that plays clips: its own clip through Play, Pause, UnPause and Stop, and
// one-shots over it that keep its volume, pitch and pan and follow its mute. What a frame
// starts, pauses or resumes takes effect at the end of the frame, on one sample for all
// sources. Every operation (play, pause, unpause, stop, oneshot, mute) goes into the trace as
// an "audio" line with the object's path, the clip's name and the volume (and the clip's tempo
// when it is time-stretched); a one-shot's line has its own clip and volume scale, a mute line
// also the new value.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/VoiceParams.h"
#include "platform/core/Component.h"
#include "platform/reflect/Fields.h"

namespace platform {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;

    // The clip Play plays. Another clip stops the one playing.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<AudioClip> value);
    // The group the source plays into; none plays straight to the output.
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return outputAudioMixerGroup_; }
    void outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> value);
    // Silences the source and its one-shots; they play on, unheard.
    bool mute() const { return mute_; }
    void mute(bool value);
    // Plays the clip whenever the source comes alive (enabled, on an active object).
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool value) { playOnAwake_ = value; }
    bool loop() const { return loop_; }
    void loop(bool value);
    // 0 to 1.
    float volume() const { return volume_; }
    void volume(float value);
    // Playback speed, rendered by resampling; 0 or below holds the position.
    float pitch() const { return pitch_; }
    void pitch(float value);
    // -1 left only to 1 right only.
    float panStereo() const { return panStereo_; }
    void panStereo(float value);

    // Kept and reported as set: the mix has no effects, listener effects or reverb zones, never
    // more voices than it can play, and no positions in space (the game is 2D).
    bool bypassEffects() const { return bypassEffects_; }
    void bypassEffects(bool value) { bypassEffects_ = value; }
    bool bypassListenerEffects() const { return bypassListenerEffects_; }
    void bypassListenerEffects(bool value) { bypassListenerEffects_ = value; }
    bool bypassReverbZones() const { return bypassReverbZones_; }
    void bypassReverbZones(bool value) { bypassReverbZones_ = value; }
    int priority() const { return priority_; }
    void priority(int value) { priority_ = value; }
    float spatialBlend() const { return spatialBlend_; }
    void spatialBlend(float value) { spatialBlend_ = value; }
    float reverbZoneMix() const { return reverbZoneMix_; }
    void reverbZoneMix(float value) { reverbZoneMix_ = value; }

    // The clip from its start, in place of what the source was playing. A disabled source
    // plays nothing, here and in PlayOneShot, and says so in the log.
    void Play();
    // Pause, UnPause and Stop act on the one-shots too.
    void Pause();
    void UnPause();
    void Stop();
    // `clip` once over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // The clip plays (not paused, not ended, not stopped); one-shots do not count.
    bool isPlaying() const;
    // Seconds into the clip; 0 when stopped. Setting it moves a playing or paused clip.
    float time() const;
    void time(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("clip", &AudioSource::clip_),
                      field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup_),
                      field("mute", &AudioSource::mute_),
                      field("bypassEffects", &AudioSource::bypassEffects_),
                      field("bypassListenerEffects", &AudioSource::bypassListenerEffects_),
                      field("bypassReverbZones", &AudioSource::bypassReverbZones_),
                      field("playOnAwake", &AudioSource::playOnAwake_), field("loop", &AudioSource::loop_),
                      field("priority", &AudioSource::priority_), field("volume", &AudioSource::volume_),
                      field("pitch", &AudioSource::pitch_), field("panStereo", &AudioSource::panStereo_),
                      field("spatialBlend", &AudioSource::spatialBlend_),
                      field("reverbZoneMix", &AudioSource::reverbZoneMix_));
    }

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    // Enabled on an active object; logs why not.
    bool playable() const;
    VoiceParams params(float volumeScale, bool loop) const;
    // Sends changed properties to the voices that play.
    void refresh();
    void stopVoices();
    nlohmann::ordered_json traceLine(const char* op, const AudioClip* clip, float volume) const;
    void trace(const char* op, const AudioClip* clip, float volume) const;

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup_;
    bool mute_ = false;
    bool bypassEffects_ = false;
    bool bypassListenerEffects_ = false;
    bool bypassReverbZones_ = false;
    bool playOnAwake_ = true;
    bool loop_ = false;
    int priority_ = 128;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float panStereo_ = 0.0f;
    float spatialBlend_ = 0.0f;
    float reverbZoneMix_ = 1.0f;

    VoiceId voice_ = kNoVoice;
    std::vector<OneShot> oneShots_;
};

}  // namespace platform
