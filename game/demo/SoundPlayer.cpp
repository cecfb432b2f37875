/*
 * Looks up the audio source on first use and keeps it; playing without one throws.
 */
#include "game/demo/SoundPlayer.h"

platform::AudioSource* SoundPlayer::src() {
    // A failed lookup is retried on the next call.
    if (!_src) _src = GetComponent<platform::AudioSource>();
    return _src.get();
}

void SoundPlayer::Play() {
    platform::AudioSource* source = src();
    if (!source) throw platform::MissingReference(gameObject().path() + " has no audio source to play");
    source->Play();
}
