// Audio latency and mixing cost. CommitToFirstMix times a voice from its commit at the end of a
// frame to the first buffer the device's thread mixes it into: that is when the sound starts on
// its way, not when it is heard, which is up to one buffer (buffer_ms) later again, plus whatever
// the sound server and the hardware add, which no program sees. Without a sound card there is
// nothing to time, and the device cases say "none".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace {

using namespace platform;

std::shared_ptr<const PcmBuffer> tone(std::size_t frames) {
    return std::make_shared<const PcmBuffer>(PcmBuffer{std::vector<std::int16_t>(frames * kChannels, 328)});
}

// Per iteration: from the commit of a new voice to the first buffer that mixes it. Counters: the
// buffer asked for and the one the device gave, in frames and milliseconds, and the most the mix
// adds before the sound is heard (the time to the mix and one buffer), in milliseconds.
void CommitToFirstMix(benchmark::State& state) {
    Log::quiet(true);
    const int asked = static_cast<int>(state.range(0));
    AudioSystem::Start({.output = AudioOutput::Device, .bufferFrames = asked});
    Log::quiet(false);
    if (AudioSystem::output() != AudioOutput::Device) {
        state.SkipWithError("latency none: no audio device");
        AudioSystem::Shutdown();
        return;
    }
    VoiceMixer& mixer = AudioSystem::mixer();
    const auto pcm = tone(kSampleRate);
    double toMix = 0;
    for (auto _ : state) {
        const VoiceId voice = mixer.Play(pcm, {});
        const auto start = std::chrono::steady_clock::now();
        AudioSystem::EndFrame();
        while (mixer.state(voice).frame == 0) std::this_thread::yield();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        toMix += seconds;
        state.SetIterationTime(seconds);
        mixer.Stop(voice);
        AudioSystem::EndFrame();
    }
    state.counters["asked_frames"] = asked;
    state.counters["buffer_frames"] = AudioSystem::bufferFrames();
    state.counters["buffer_ms"] = AudioSystem::bufferMilliseconds();
    state.counters["mixed_and_buffered_ms"] =
        toMix * 1000 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) +
        AudioSystem::bufferMilliseconds();
    AudioSystem::Shutdown();
}
BENCHMARK(CommitToFirstMix)->Arg(256)->Arg(1024)->UseManualTime()->Unit(benchmark::kMillisecond);

// One 256-frame buffer with N voices; `cpu_per_second` is the work for each second of sound.
void MixBuffer(benchmark::State& state) {
    constexpr int frames = 256;
    VoiceMixer mixer;
    const auto pcm = tone(kSampleRate * 60);
    for (int i = 0; i < state.range(0); ++i) mixer.Play(pcm, {.pitch = i % 2 ? 1.0f : 0.97f, .loop = true});
    mixer.Commit();
    std::vector<float> out(frames * kChannels);
    for (auto _ : state) {
        mixer.Render(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds of sound per second of work, inverted.
    state.counters["cpu_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * frames / kSampleRate,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MixBuffer)->Arg(1)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
