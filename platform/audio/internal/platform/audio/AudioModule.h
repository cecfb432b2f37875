#pragma once
// The audio system's share of the frame: playback moves with the frame's real time step at its
// start (null backend), and the frame's commands are committed at its end; while the application
// is paused the mix is held. Starts the system with the engine and shuts it down with it.
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

class AudioModule : public EngineModule {
public:
    AudioModule(Engine& engine, const AudioSettings& settings);
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    void BeginFrame() override;
    void EndFrame() override;
    void ApplicationPause(bool paused) override;
    bool preparingAhead() override { return AudioSystem::preparing() > 0; }

private:
    Engine& engine_;
};

}  // namespace platform
