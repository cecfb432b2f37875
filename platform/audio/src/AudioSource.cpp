/*
 * Turns a component's playback settings into voices on the shared mixer: one main voice for its
 * own clip, plus a list of one-shots that play over it. Setters for mute, loop, volume, pitch, pan
 * and mixer group store the value, then refresh() pushes the full parameter set to the voices
 * held, so a change applies mid-play. Disabling or destroying the component stops both kinds of
 * voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace platform {

void AudioSource::clip(std::shared_ptr<AudioClip> value) {
    // Assigning the clip already held leaves its voice running; a different one, null included,
    // stops the main voice but not the one-shots, and waits for Play().
    if (value == clip_) return;
    clip_ = std::move(value);
    if (clip_) clip_->Prepare();
    AudioSystem::mixer().Stop(voice_);
    voice_ = kNoVoice;
}

void AudioSource::outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> value) {
    outputAudioMixerGroup_ = std::move(value);
    refresh();
}

void AudioSource::mute(bool value) {
    mute_ = value;
    if (Trace::enabled()) {
        nlohmann::ordered_json line = traceLine("mute", clip_.get(), volume_);
        line["mute"] = value;
        Trace::Emit("audio", std::move(line));
    }
    refresh();
}

void AudioSource::loop(bool value) {
    loop_ = value;
    refresh();
}

void AudioSource::volume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
    refresh();
}

void AudioSource::pitch(float value) {
    pitch_ = value;
    refresh();
}

void AudioSource::panStereo(float value) {
    panStereo_ = std::clamp(value, -1.0f, 1.0f);
    refresh();
}

void AudioSource::Play() {
    trace("play", clip_.get(), volume_);
    VoiceMixer& mixer = AudioSystem::mixer();
    // Playing again replaces the main voice instead of layering a second; the old one stops even
    // if the new start is then refused.
    mixer.Stop(voice_);
    voice_ = kNoVoice;
    if (clip_ && playable()) voice_ = mixer.Play(clip_->Sound(), params(1.0f, loop_));
}

void AudioSource::Pause() {
    trace("pause", clip_.get(), volume_);
    VoiceMixer& mixer = AudioSystem::mixer();
    mixer.Pause(voice_);
    for (const OneShot& shot : oneShots_) mixer.Pause(shot.voice);
}

void AudioSource::UnPause() {
    trace("unpause", clip_.get(), volume_);
    VoiceMixer& mixer = AudioSystem::mixer();
    mixer.Resume(voice_);
    for (const OneShot& shot : oneShots_) mixer.Resume(shot.voice);
}

void AudioSource::Stop() {
    trace("stop", clip_.get(), volume_);
    stopVoices();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    trace("oneshot", clip.get(), volumeScale);
    if (!clip || !playable()) return;
    VoiceMixer& mixer = AudioSystem::mixer();
    // Ended one-shots are dropped before one is added, so the list doesn't grow with every sound.
    // Paused ones still count as playing and stay.
    std::erase_if(oneShots_, [&mixer](const OneShot& shot) { return !mixer.state(shot.voice).playing; });
    const VoiceId voice = mixer.Play(clip->Sound(), params(volumeScale, false));
    // The scale is kept with the voice so that refresh() can recompute its volume later.
    if (voice != kNoVoice) oneShots_.push_back({voice, volumeScale});
}

bool AudioSource::isPlaying() const {
    const VoiceState state = AudioSystem::mixer().state(voice_);
    // One-shots don't count here, only the main voice.
    return state.playing && !state.paused;
}

float AudioSource::time() const {
    return static_cast<float>(AudioSystem::mixer().state(voice_).frame / kSampleRate);
}

void AudioSource::time(float seconds) {
    AudioSystem::mixer().Seek(voice_, static_cast<double>(seconds) * kSampleRate);
}

void AudioSource::OnEnable() {
    // Runs on every enable, so disabling and enabling again starts the clip over.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    stopVoices();
}

void AudioSource::OnDestroy() {
    stopVoices();
}

bool AudioSource::playable() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("audio: " + gameObject().path() + " cannot play while it is disabled");
    return false;
}

VoiceParams AudioSource::params(float volumeScale, bool loop) const {
    // Mute zeroes the volume rather than stopping the voice, so playback keeps its place.
    // Otherwise the two multiply: volume 0.5 with a one-shot scale of 0.5 gives 0.25.
    return {mute_ ? 0.0f : volume_ * volumeScale, panStereo_, pitch_, loop,
            outputAudioMixerGroup_ ? outputAudioMixerGroup_->bus() : nullptr};
}

void AudioSource::refresh() {
    VoiceMixer& mixer = AudioSystem::mixer();
    mixer.Set(voice_, params(1.0f, loop_));
    // One-shots take the component's current settings but never its loop flag, or they would not
    // end.
    for (const OneShot& shot : oneShots_) mixer.Set(shot.voice, params(shot.volumeScale, false));
}

void AudioSource::stopVoices() {
    VoiceMixer& mixer = AudioSystem::mixer();
    mixer.Stop(voice_);
    voice_ = kNoVoice;
    for (const OneShot& shot : oneShots_) mixer.Stop(shot.voice);
    oneShots_.clear();
}

nlohmann::ordered_json AudioSource::traceLine(const char* op, const AudioClip* clip, float volume) const {
    nlohmann::ordered_json line = {{"path", gameObject().path()},
                                   {"op", op},
                                   {"clip", clip ? nlohmann::ordered_json(clip->name()) : nullptr},
                                   {"volume", volume}};
    // A time-stretched clip says how fast it plays.
    if (clip && clip->tempo() != 1) line["tempo"] = clip->tempo();
    return line;
}

void AudioSource::trace(const char* op, const AudioClip* clip, float volume) const {
    if (Trace::enabled()) Trace::Emit("audio", traceLine(op, clip, volume));
}

}  // namespace platform
