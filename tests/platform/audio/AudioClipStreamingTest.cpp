/*
 * Checks how clips play when they are not simply decoded up front. On the null backend, playback
 * has to run on the length given by the headers alone, without decoding anything. On SDL's dummy
 * device, songs are streamed and slowed clips stretched on another thread, so those tests run
 * frames in real time and wait for the background work with a deadline.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "AudioSceneSupport.h"
#include "TemporaryDirectory.h"

namespace platform::audio_test {
namespace {

// The test song lasts 68 s; at 48 kHz that is 3,264,000 frames.
constexpr std::int64_t kSongFrames = 68 * kSampleRate;

// A clip that decodes to nothing (a page in the middle is damaged) but whose headers are sound.
void WriteDamagedTone(const std::filesystem::path& to) {
    // Overwrites 32 bytes from offset 9000 with 'U' and leaves the file's size as it was, so the
    // headers at the front still give the true length. The tone file has to be longer than 9000
    // bytes, or replace throws.
    std::ifstream in(DataFile("tone44k_mono.ogg"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.replace(9000, 32, 32, 'U');
    std::ofstream(to, std::ios::binary) << bytes;
}

using NullBackendClipTest = AudioSceneTest;

TEST_F(NullBackendClipTest, AClipPlaysForTheLengthItsHeadersGiveWithNothingDecoded) {
    WriteDamagedTone(content_.path() / "sounds/tone.ogg");
    AudioSource& source = Source("Tone", AudioClip::Load("sounds/tone.ogg"));
    Frame([&] { source.Play(); });
    // 60 frames of 1/60 s make 1 s, and the position must have followed the frames, as the null
    // backend has no device to move it.
    Frames(60);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 60 * kFrame, 0.001);
    // 300 more frames bring the total past 6 s, where the clip has to end by itself.
    Frames(5 * 60);
    EXPECT_FALSE(source.isPlaying()) << "ended after its 6 s";
    EXPECT_TRUE(log_.of(LogLevel::Error).empty()) << "a decode would have met the damage";
}

TEST_F(NullBackendClipTest, ASongIsStreamedAndItsLengthComesFromItsHeaders) {
    Resources::contentDirectory(LUMBRA_CONTENT_DIR);
    const auto song = AudioClip::Load("songs/midnight_inst.ogg");
    EXPECT_TRUE(song->streamed());
    EXPECT_EQ(song->samples(), static_cast<std::size_t>(kSongFrames));
    EXPECT_DOUBLE_EQ(song->length(), 68.0);
    // The path begins with songs/ but leads to sounds/, so where the file really lies must decide,
    // not how the path is spelled.
    EXPECT_FALSE(AudioClip::Load("songs/../sounds/button.ogg")->streamed()) << "effects stay decoded";
}

// SDL's silent driver in the sound card's place: the device's thread mixes, the streaming
// thread decodes.
class DeviceStreamingTest : public ::testing::Test {
protected:
    DeviceStreamingTest() {
        // An empty previous_ means the variable was not set at all, and the destructor then
        // removes it instead of restoring a value.
        if (const char* current = std::getenv("SDL_AUDIODRIVER")) previous_ = current;
        // Has to come before the audio module is made, so that the device is opened with the
        // silent driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Resources::contentDirectory(LUMBRA_CONTENT_DIR);
        engine_.AddModule(std::make_shared<AudioModule>(engine_, AudioSettings{.output = AudioOutput::Device}));
    }
    ~DeviceStreamingTest() override {
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

    AudioSource& Source(const std::string& name, const std::string& clip) {
        auto* source = GameObject::Create(name).AddComponent<AudioSource>();
        source->clip(AudioClip::Load(clip));
        return *source;
    }
    // Frames on the real clock, as a window runs them.
    void Play(double seconds) {
        const auto start = std::chrono::steady_clock::now();
        // Sleeps may overrun, so less engine time than real time can pass here. The tests
        // therefore expect lower bounds for positions, not exact values.
        for (auto now = start; now - start < std::chrono::duration<double>(seconds);
             now = std::chrono::steady_clock::now()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine_.Step(0.005);
        }
    }

    std::optional<std::string> previous_;
    // Declared before the engine and so destroyed after it, which lets it hear what the engine
    // logs while shutting down.
    LogLines log_;
    Engine engine_;
};

TEST_F(DeviceStreamingTest, ASongsTwoTracksStreamTogetherFromTheirFirstSample) {
    ASSERT_EQ(AudioSystem::output(), AudioOutput::Device);
    AudioSource& instrumental = Source("Instrumental", "songs/midnight_inst.ogg");
    AudioSource& voice = Source("Voice", "songs/midnight_voice.ogg");
    // Given to their sources, the songs' openings decode on the streaming thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns a stuck streaming thread into a failed check below instead of a test that
    // never ends.
    while (AudioSystem::preparing() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(AudioSystem::preparing(), 0u);
    // Both are started before the same step, so they begin together. The positions are compared
    // for exact equality, which would show even one block of drift between instrumental and voice.
    instrumental.Play();
    voice.Play();
    engine_.Step(0.005);
    Play(0.3);
    EXPECT_TRUE(instrumental.isPlaying());
    EXPECT_GT(instrumental.time(), 0.1f) << "the device's clock moved it on";
    EXPECT_EQ(instrumental.time(), voice.time());
    // Both jump within the same frame too, to a point inside the 68 s song, and must still agree
    // after streaming from there.
    instrumental.time(60);
    voice.time(60);
    Play(0.2);
    EXPECT_GE(instrumental.time(), 60.0f);
    EXPECT_EQ(instrumental.time(), voice.time());
    instrumental.Stop();
    voice.Stop();
    engine_.Step(0.005);
    EXPECT_FALSE(instrumental.isPlaying());
    EXPECT_TRUE(log_.of(LogLevel::Error).empty());
}

// The practice round's slowed songs: stretched on the streaming thread while the frames go on,
// then played from their start at their stretched length.
TEST_F(DeviceStreamingTest, ASlowedClipIsStretchedOnTheStreamingThreadAndThenPlays) {
    ASSERT_EQ(AudioSystem::output(), AudioOutput::Device);
    const test::TemporaryDirectory content;
    WriteWav(content.path() / "tone.wav", kSampleRate, 2, 3 * kSampleRate,
             [](int i) { return static_cast<std::int16_t>(i % 100 < 50 ? 8192 : -8192); });
    // At 0.75 of the speed, 3 s of tone last 3 / 0.75 = 4 s, which gives the 4 * kSampleRate
    // expected below.
    const auto slowed = std::make_shared<AudioClip>("tone.wav", content.path() / "tone.wav")->Stretched(0.75);
    EXPECT_EQ(slowed->samples(), 4u * kSampleRate) << "known before it is made";
    // Only starts the work: the loop below keeps running frames until the clip is ready, for at
    // most 60 s.
    slowed->Prepare();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!slowed->ready() && std::chrono::steady_clock::now() < deadline) Play(0.02);
    ASSERT_TRUE(slowed->ready());
    AudioSource& source = *GameObject::Create("Slowed").AddComponent<AudioSource>();
    source.clip(slowed);
    source.Play();
    engine_.Step(0.005);
    Play(0.2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(source.time(), 0.05f);
    // The finished samples must match the length promised before the stretch was made.
    EXPECT_EQ(slowed->pcm()->frames(), 4u * kSampleRate);
    EXPECT_TRUE(log_.of(LogLevel::Error).empty());
}

}  // namespace
}  // namespace platform::audio_test
