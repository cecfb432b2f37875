/*
 * Ties each audio class to a string name, with AudioState and MusicState unprefixed to match their
 * place in the global namespace; the close-button callback looks its clip up on each press through
 * Audio::Play.
 */
#include "Tovi/Audio/AudioTypes.h"

#include "Tovi/Audio/Audio.h"
#include "Tovi/Audio/AudioInitiator.h"
#include "Tovi/Audio/AudioState.h"
#include "Tovi/Audio/MusicState.h"
#include "Tovi/util/CloseButton.h"
#include "platform/audio/AudioCodecs.h"
#include "platform/reflect/Register.h"

namespace Tovi {

void RegisterAudioTypes() {
    platform::reflect::RegisterAsset<Audio>("Tovi.Audio");
    platform::reflect::RegisterComponent<AudioInitiator>("Tovi.AudioInitiator");
    platform::reflect::RegisterComponent<AudioState>("AudioState");
    platform::reflect::RegisterComponent<MusicState>("MusicState");
    CloseButton::sound = [] { Audio::Play(AudioList::Btn, 1.0f); };
}

}  // namespace Tovi
