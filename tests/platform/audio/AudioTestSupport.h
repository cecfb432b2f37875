#pragma once
// Shared pieces of the audio tests: sounds made in memory or written as WAV files on the fly,
// the log and trace lines a test provokes, and the null backend around each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TraceLines.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/PcmBuffer.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace platform::audio_test {

// `frames` stereo frames, both channels `valueAt(frame)`.
inline std::shared_ptr<const PcmBuffer> MakePcm(std::size_t frames,
                                                const std::function<std::int16_t(std::size_t)>& valueAt) {
    auto pcm = std::make_shared<PcmBuffer>();
    for (std::size_t i = 0; i < frames; ++i) pcm->samples.insert(pcm->samples.end(), 2, valueAt(i));
    return pcm;
}

// The sample that plays at `value` of full scale, for values a sample holds exactly.
inline std::int16_t Sample(float value) {
    return static_cast<std::int16_t>(value * kFullScale);
}

inline std::shared_ptr<const PcmBuffer> Constant(std::size_t frames, float value) {
    return std::make_shared<const PcmBuffer>(
        PcmBuffer{std::vector<std::int16_t>(frames * kChannels, Sample(value))});
}

// A 16-bit PCM WAV file of `frames` frames at `rate`, every channel of frame i `valueAt(i)`.
inline void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames,
                     const std::function<std::int16_t(int)>& valueAt) {
    std::ofstream out(file, std::ios::binary);
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const std::uint32_t data = static_cast<std::uint32_t>(frames * channels * 2);
    out.write("RIFF", 4);
    put(36 + data, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out.write("data", 4);
    put(data, 4);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) put(static_cast<std::uint16_t>(valueAt(i)), 2);
}

// Every sample `value`; 8192 plays at a quarter of full scale.
inline void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames,
                     std::int16_t value = 8192) {
    WriteWav(file, rate, channels, frames, [value](int) { return value; });
}

inline std::filesystem::path DataFile(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / "data" / name;
}

// Log lines while it lives, kept off standard error.
class LogLines {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogLines() {
        Log::quiet(true);
        Log::listener([this](LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogLines() {
        Log::listener({});
        Log::quiet(false);
    }
    std::vector<std::string> of(LogLevel level) const {
        std::vector<std::string> out;
        for (const Line& line : lines)
            if (line.level == level) out.push_back(line.text);
        return out;
    }
    std::vector<Line> lines;
};

// The "audio" trace lines while it lives.
class AudioTrace : public platform::test::TraceLines {
public:
    AudioTrace() : TraceLines("audio") { Listen(); }
    std::vector<nlohmann::ordered_json>& lines = trace;
};

// Every test on the null backend, with a clean mixer.
class NullAudioTest : public ::testing::Test {
protected:
    void SetUp() override { AudioSystem::Start({.output = AudioOutput::Null}); }
    void TearDown() override { AudioSystem::Shutdown(); }

    LogLines log_;
};

}  // namespace platform::audio_test
