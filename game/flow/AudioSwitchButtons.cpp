#include "game/flow/AudioSwitchButtons.h"

#include "Tovi/Audio/Audio.h"

void AudioSwitchButtons::OnEnable() {
    soundSubscription_ =
        Tovi::Audio::onSoundStateChanged.Subscribe([this](bool enabled) { showSound(enabled); });
    musicSubscription_ =
        Tovi::Audio::onMusicStateChanged.Subscribe([this](bool enabled) { showMusic(enabled); });
}

void AudioSwitchButtons::OnDisable() {
    Tovi::Audio::onSoundStateChanged.Unsubscribe(soundSubscription_);
    Tovi::Audio::onMusicStateChanged.Unsubscribe(musicSubscription_);
}

// Nothing else applies the remembered sound switch when a scene starts (the music sources'
// MusicState does it for music), so a switch left off by the last run is applied here.
void AudioSwitchButtons::Start() {
    Tovi::Audio::instance()->LoadSoundState();
    const Tovi::Audio::Data& stored = Tovi::Audio::Data::instance();
    showSound(stored.enableSound);
    showMusic(stored.enableMusic);
}

void AudioSwitchButtons::ToggleSound() {
    Tovi::Audio::instance()->ToggleSound();
}

void AudioSwitchButtons::ToggleMusic() {
    Tovi::Audio::instance()->ToggleMusic();
}

void AudioSwitchButtons::showSound(bool enabled) {
    soundIcon->sprite(enabled ? soundOn : soundOff);
}

void AudioSwitchButtons::showMusic(bool enabled) {
    musicIcon->sprite(enabled ? musicOn : musicOff);
}
