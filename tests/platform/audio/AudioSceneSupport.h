#pragma once
// An engine with the audio module on the null backend, clips written as WAV files into a
// scratch content directory, and a way to hear the mix in the device's place.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "AudioTestSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "TemporaryDirectory.h"

namespace platform::audio_test {

// Runs test code inside a frame's Update, where the game plays its sounds.
class FrameHook : public Behaviour {
public:
    void Update() override {
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    std::function<void()> onUpdate;
};

class AudioSceneTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    AudioSceneTest() {
        Resources::contentDirectory(content_.path());
        std::filesystem::create_directories(content_.path() / "sounds");
        engine_.AddModule(std::make_shared<AudioModule>(engine_, AudioSettings{.output = AudioOutput::Null}));
        hook_ = GameObject::Create("Hook").AddComponent<FrameHook>();
    }

    // A clip of `seconds` at 48 kHz, every sample `value` (8192 is a quarter of full scale).
    std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds, std::int16_t value = 8192) {
        WriteWav(content_.path() / "sounds" / (name + ".wav"), kSampleRate, 2,
                 static_cast<int>(seconds * kSampleRate), value);
        return AudioClip::Load("sounds/" + name + ".wav");
    }

    AudioSource& Source(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto* source = GameObject::Create(name).AddComponent<AudioSource>();
        source->clip(std::move(clip));
        return *source;
    }

    // One frame, with `during` run from Update.
    void Frame(const std::function<void()>& during = {}, double seconds = kFrame) {
        hook_->onUpdate = during;
        engine_.Step(seconds);
    }
    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) Frame({}, seconds);
    }

    // The next output frame (left, right), rendered here as the device would.
    std::pair<float, float> Listen() {
        float out[2];
        AudioSystem::mixer().Render(out, 1);
        return {out[0], out[1]};
    }

    LogLines log_;
    test::TemporaryDirectory content_;
    Engine engine_;
    FrameHook* hook_ = nullptr;
};

}  // namespace platform::audio_test
