#include "platform/audio/AudioModule.h"

namespace platform {

AudioModule::AudioModule(Engine& engine, const AudioSettings& settings) : engine_(engine) {
    AudioSystem::Start(settings);
}

AudioModule::~AudioModule() {
    AudioSystem::Shutdown();
}

// Real time, not scaled: a paused game (time scale 0) still hears its music.
void AudioModule::BeginFrame() {
    AudioSystem::Advance(engine_.clock().unscaledDeltaTime);
}

void AudioModule::EndFrame() {
    AudioSystem::EndFrame();
}

void AudioModule::ApplicationPause(bool paused) {
    AudioSystem::Pause(paused);
}

}  // namespace platform
