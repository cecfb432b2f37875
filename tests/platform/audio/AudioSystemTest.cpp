/*
 * Checks which backend a start of the audio system yields, what it reports and logs, and how
 * voices move on: by a real audio thread on the device backend, by Advance on the null one. The
 * system is static state shared by the whole process, so a test that starts it has to shut it down
 * for the next. A log listener must exist before Start to catch the line it writes, and EndFrame
 * must follow Play before a test waits or advances the clock.
 */
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>

#include "AudioTestSupport.h"
#include "TemporaryDirectory.h"

namespace platform::audio_test {
namespace {

TEST(AudioSystemTest, TheNullBackendSaysNothingIsHeardAndHasNoBuffer) {
    LogLines log;
    AudioSystem::Start({.output = AudioOutput::Null});
    EXPECT_EQ(AudioSystem::output(), AudioOutput::Null);
    EXPECT_EQ(AudioSystem::bufferFrames(), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "audio: null backend, nothing is heard");
    AudioSystem::Shutdown();
}

// Picks the SDL driver the device backend opens, as SDL_AUDIODRIVER does for a player.
class AudioDriverTest : public ::testing::Test {
protected:
    // Call this once per test, before Start: a second call would remember the first one's driver
    // as the value to restore. A variable that was not set leaves previous_ empty, and TearDown
    // then removes it again.
    void UseDriver(const char* driver) {
        if (const char* current = std::getenv("SDL_AUDIODRIVER")) previous_ = current;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    void TearDown() override {
        AudioSystem::Shutdown();
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

    std::optional<std::string> previous_;
    LogLines log_;
};

TEST_F(AudioDriverTest, WithoutADeviceTheNullBackendTakesOverWithOneLine) {
    UseDriver("no-such-driver");
    AudioSystem::Start({.output = AudioOutput::Device, .bufferFrames = 256});
    EXPECT_EQ(AudioSystem::output(), AudioOutput::Null);
    EXPECT_EQ(AudioSystem::bufferFrames(), 0);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(log_.lines[0].level, LogLevel::Warning);
    EXPECT_TRUE(log_.lines[0].text.starts_with("audio: no device (")) << log_.lines[0].text;
    EXPECT_TRUE(log_.lines[0].text.ends_with("); null backend, nothing is heard")) << log_.lines[0].text;

    test::TemporaryDirectory dir;
    WriteWav(dir.path() / "tick.wav", 48000, 2, 480);
    EXPECT_EQ(AudioSystem::Decode(dir.path() / "tick.wav").pcm->frames(), 480u) << "clips still decode";
}

// SDL's silent driver stands in for a sound card: a real audio thread asks for every buffer.
TEST_F(AudioDriverTest, TheDeviceBackendLogsItsBufferAndMixesOnTheAudioThread) {
    UseDriver("dummy");
    AudioSystem::Start({.output = AudioOutput::Device, .bufferFrames = 256});
    ASSERT_EQ(AudioSystem::output(), AudioOutput::Device);
    EXPECT_EQ(AudioSystem::bufferFrames(), 256);
    // 256 frames / 48000 Hz = 5.333 ms, which the log line rounds to 5.3.
    EXPECT_NEAR(AudioSystem::bufferMilliseconds(), 5.333, 0.001);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(log_.lines[0].text, "audio: 256 frames at 48000 Hz (5.3 ms)");

    // The thread moves the voices on while this thread queues, commits and reads them.
    VoiceMixer& mixer = AudioSystem::mixer();
    const VoiceId a = mixer.Play(Constant(4800, 0.5f), {});
    const VoiceId b = mixer.Play(Constant(4800, 0.5f), {});
    AudioSystem::EndFrame();
    // The 4800 frames last 0.1 s; the deadline keeps a stalled audio thread from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    double last = 0;
    while (mixer.state(a).playing && std::chrono::steady_clock::now() < deadline) {
        const VoiceState state = mixer.state(a);
        // Equality is allowed because two polls a millisecond apart can fall within one 5.3 ms
        // buffer.
        EXPECT_GE(state.frame, last);
        last = state.frame;
        // The gain of b follows a's position, 0.25 at frame 1200, so each pass has a new command
        // to commit while the audio thread renders.
        mixer.Set(b, {.gain = static_cast<float>(state.frame / 4800)});
        AudioSystem::EndFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(mixer.state(a).playing) << "a tenth of a second plays out on the device's clock";
    EXPECT_FALSE(mixer.state(b).playing);
    EXPECT_GT(last, 0.0);
}

TEST(AudioSystemTest, DecodingBeforeAStartStartsTheNullBackend) {
    LogLines log;
    test::TemporaryDirectory dir;
    WriteWav(dir.path() / "tick.wav", 48000, 2, 480);
    // Holds only if the tests before this one shut the system down.
    ASSERT_FALSE(AudioSystem::started());
    EXPECT_EQ(AudioSystem::Decode(dir.path() / "tick.wav").pcm->frames(), 480u);
    EXPECT_TRUE(AudioSystem::started());
    EXPECT_EQ(AudioSystem::output(), AudioOutput::Null);
    AudioSystem::Shutdown();
}

class FrameRateTest : public NullAudioTest, public ::testing::WithParamInterface<double> {};

TEST_P(FrameRateTest, PlaybackFollowsTheSimulatedClockWithoutDrift) {
    const double fps = GetParam();
    VoiceMixer& mixer = AudioSystem::mixer();
    // Twenty seconds of sound outlast the ten simulated, so the voice can't end early.
    const VoiceId voice = mixer.Play(Constant(48000 * 20, 0.5f), {});
    AudioSystem::EndFrame();
    // 59.94 * 10 rounds to 599 steps, so the expected position is taken from the steps made, not
    // from ten seconds.
    const int frames = static_cast<int>(std::lround(fps * 10));
    for (int i = 0; i < frames; ++i) AudioSystem::Advance(1.0 / fps);
    // At 144 fps a step is 333.33 sample frames; dropping the third each time would lose 480 over
    // 1440 steps, far beyond this tolerance.
    EXPECT_NEAR(mixer.state(voice).frame, frames / fps * kSampleRate, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest, ::testing::Values(30.0, 60.0, 59.94, 144.0));

TEST_F(NullAudioTest, AShutdownDropsEveryVoice) {
    VoiceMixer& mixer = AudioSystem::mixer();
    const VoiceId voice = mixer.Play(Constant(4800, 0.5f), {});
    AudioSystem::EndFrame();
    AudioSystem::Shutdown();
    AudioSystem::Start({.output = AudioOutput::Null});
    // The id comes from before the shutdown, so the restarted system must not take it for a live
    // voice.
    EXPECT_FALSE(mixer.state(voice).playing);
}

}  // namespace
}  // namespace platform::audio_test
