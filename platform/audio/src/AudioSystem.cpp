/*
 * Keeps one mixer, one streamer and the current backend for the whole process, built on first use
 * by audio(). Start chooses what draws sound from the mixer: the device, or a null backend that
 * moves only through Advance. EndFrame commits the mixer, wakes the streamer if a stream moved,
 * pumps it and logs its errors. A restart replaces the backend alone; the mixer and streamer stay.
 */
#include "platform/audio/AudioSystem.h"

#include <cstdio>
#include <memory>
#include <string>

#include "DeviceBackend.h"
#include "NullBackend.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

struct Audio {
    VoiceMixer mixer;
    // Declared after the mixer, so that they stop first: both threads read the mixer's voices.
    AudioStreamer streamer;
    std::unique_ptr<AudioBackend> backend;
};

Audio& audio() {
    static Audio instance;
    return instance;
}

std::string describeBuffer(int frames) {
    char text[96];
    // 512 frames at 48000 Hz read as 10.7 ms.
    std::snprintf(text, sizeof text, "audio: %d frames at %d Hz (%.1f ms)", frames, kSampleRate,
                  frames * 1000.0 / kSampleRate);
    return text;
}

}  // namespace

void AudioSystem::Start(const AudioSettings& settings) {
    Audio& a = audio();
    // The old backend must be gone before a new one opens: its destructor unhooks and closes the
    // process-wide SDL_mixer, which would silence a session opened earlier.
    a.backend.reset();
    if (settings.output == AudioOutput::Device) {
        const int frames =
            settings.bufferFrames > 0 ? settings.bufferFrames : AudioSettings::kDefaultBufferFrames;
        std::string error;
        a.backend = DeviceBackend::Open(a.mixer, frames, error);
        if (a.backend) {
            Log::Info(describeBuffer(a.backend->bufferFrames()));
            return;
        }
        Log::Warning("audio: no device (" + error + "); null backend, nothing is heard");
    } else {
        Log::Info("audio: null backend, nothing is heard");
    }
    a.backend = std::make_unique<NullBackend>(a.mixer);
}

void AudioSystem::Shutdown() {
    Audio& a = audio();
    // Dropping the backend first means it no longer renders the voices while they are cleared.
    a.backend.reset();
    a.mixer.Clear();
}

bool AudioSystem::started() {
    return audio().backend != nullptr;
}

void AudioSystem::EndFrame() {
    Audio& a = audio();
    a.mixer.Commit();
    if (a.mixer.TakeStreamMoved()) a.streamer.Wake();
    a.streamer.Pump();
    for (const std::string& line : a.streamer.TakeErrors()) Log::Error(line);
}

void AudioSystem::Advance(double seconds) {
    if (auto& backend = audio().backend) backend->Advance(seconds);
}

void AudioSystem::Pause(bool paused) {
    audio().mixer.Hold(paused);
}

VoiceMixer& AudioSystem::mixer() {
    return audio().mixer;
}

AudioStreamer& AudioSystem::streamer() {
    return audio().streamer;
}

DecodedClip AudioSystem::Decode(const std::filesystem::path& file) {
    // With nothing started, this leaves the null backend in place, so started() is true
    // afterwards.
    if (!started()) Start({.output = AudioOutput::Null});
    return DecodeClip(file);
}

AudioOutput AudioSystem::output() {
    const auto& backend = audio().backend;
    return backend ? backend->output() : AudioOutput::Null;
}

int AudioSystem::bufferFrames() {
    const auto& backend = audio().backend;
    return backend ? backend->bufferFrames() : 0;
}

double AudioSystem::bufferMilliseconds() {
    return bufferFrames() * 1000.0 / kSampleRate;
}

}  // namespace platform
