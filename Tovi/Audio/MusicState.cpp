/*
 * Mutes its object's audio source to match each music announcement received while subscribed.
 */
#include "Tovi/Audio/MusicState.h"

#include "Tovi/Audio/Audio.h"

void MusicState::Start() {
    src = GetComponent<platform::AudioSource>();
    // This announces to every music listener; src is set first because the handler skips an empty
    // one.
    Tovi::Audio::instance()->LoadMusicState();
}

void MusicState::OnEnable() {
    subscription_ =
        Tovi::Audio::onMusicStateChanged.Subscribe([this](bool enabled) { OnMusicStateChanged(enabled); });
}

void MusicState::OnDisable() {
    Tovi::Audio::onMusicStateChanged.Unsubscribe(subscription_);
}

void MusicState::OnMusicStateChanged(bool enabled) {
    if (src) src->mute(!enabled);
}
