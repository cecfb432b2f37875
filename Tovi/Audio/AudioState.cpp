/*
 * Mutes or unmutes its object's audio source on each sound-switch announcement heard between
 * OnEnable and OnDisable.
 */
#include "Tovi/Audio/AudioState.h"

#include "Tovi/Audio/Audio.h"

platform::AudioSource* AudioState::src() {
    // A failed lookup is not remembered, so each call tries again until a source is found.
    if (!_src) _src = GetComponent<platform::AudioSource>();
    return _src.get();
}

void AudioState::OnEnable() {
    subscription_ =
        Tovi::Audio::onSoundStateChanged.Subscribe([this](bool enabled) { OnSoundStateChanged(enabled); });
}

void AudioState::OnDisable() {
    Tovi::Audio::onSoundStateChanged.Unsubscribe(subscription_);
}

void AudioState::OnSoundStateChanged(bool enabled) {
    platform::AudioSource* source = src();
    if (!source) throw platform::MissingReference(gameObject().path() + " has no audio source to mute");
    source->mute(!enabled);
}
