/*
 * Runs the base singleton's Awake, then starts the audio manager's initialization.
 */
#include "Tovi/Audio/AudioInitiator.h"

#include "Tovi/Audio/Audio.h"

namespace Tovi {

void AudioInitiator::Awake() {
    ManagerSingleton<AudioInitiator>::Awake();
    Audio::Init();
}

}  // namespace Tovi
