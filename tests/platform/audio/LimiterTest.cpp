// The limiter at the end of the mix: quiet mixes pass untouched, loud ones never reach full
// scale, and the loudest round the game can make, mixed whole through the real mixer, keeps its
// loudness.
#include "platform/audio/Limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioSceneSupport.h"

namespace platform::audio_test {
namespace {

TEST(LimiterTest, AMixUnderTheKneePassesUntouched) {
    Limiter limiter;
    std::vector<float> mix;
    for (int i = 0; i < 4800; ++i) {
        const float x = Limiter::kKnee * std::sin(static_cast<float>(i) * 0.05f);
        mix.insert(mix.end(), {x, -x / 2});
    }
    std::vector<float> out = mix;
    limiter.Process(out.data(), 4800);
    EXPECT_EQ(out, mix);
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(LimiterTest, NoPeakReachesTheCeilingAndLouderStaysLouder) {
    float before = 0;
    for (float peak : {0.8f, 0.9f, 1.0f, 1.5f, 4.0f, 100.0f, 1e30f}) {
        Limiter limiter;
        float frame[2] = {peak, -peak};
        limiter.Process(frame, 1);
        EXPECT_LE(frame[0], Limiter::kCeiling) << peak;
        EXPECT_EQ(frame[1], -frame[0]) << "both channels take one gain";
        EXPECT_GE(frame[0], before) << peak;
        before = frame[0];
    }
}

TEST(LimiterTest, GainComesBackOverTheReleaseAndTheChannelsKeepTheirBalance) {
    Limiter limiter;
    float peak[2] = {2.0f, 0.5f};
    limiter.Process(peak, 1);
    EXPECT_FLOAT_EQ(peak[1] / peak[0], 0.25f);
    const float limited = limiter.gain();
    std::vector<float> quiet(2 * kSampleRate / 100, 0.1f);  // 10 ms
    limiter.Process(quiet.data(), kSampleRate / 100);
    EXPECT_GT(limiter.gain(), limited);
    EXPECT_LT(limiter.gain(), 0.9f) << "still coming back after 10 ms";
    quiet.assign(2 * kSampleRate / 2, 0.1f);  // half a second
    limiter.Process(quiet.data(), kSampleRate / 2);
    EXPECT_GT(limiter.gain(), 0.999f);
}

double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

double rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float x : samples) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// A song of the game mixed through sources and the mixer as the device gets it, 256 frames at
// a time: both tracks at the round's 0.8, and four times a second `lanesAtOnce` of the lane
// sounds (the next lanes in turn) at 1.0.
class LoudestRound : public ::testing::TestWithParam<const char*> {
protected:
    struct Mix {
        std::vector<float> limited;
        std::vector<float> unlimited;  // the same mix added up without a limiter
    };

    void SetUp() override {
        Resources::contentDirectory(LUMBRA_CONTENT_DIR);
        AudioSystem::Start({.output = AudioOutput::Null});
    }
    void TearDown() override { AudioSystem::Shutdown(); }

    Mix mix(int lanesAtOnce) {
        const std::string song = GetParam();
        auto inst = AudioClip::Load("songs/" + song + "_inst.ogg");
        auto voice = AudioClip::Load("songs/" + song + "_voice.ogg");
        std::vector<std::shared_ptr<AudioClip>> lanes;
        for (const char* lane : {"left", "up", "down", "right"})
            lanes.push_back(AudioClip::Load(std::string("sounds/") + lane + ".ogg"));
        source("Inst", inst, 0.8f).Play();
        source("Voice", voice, 0.8f).Play();
        AudioSource& effects = source("SoundEffect", nullptr, 1.0f);

        constexpr std::size_t kBuffer = 256, kTapEvery = kSampleRate / 4;
        const std::size_t frames = std::min(inst->samples(), voice->samples()) / kBuffer * kBuffer;
        Mix out{std::vector<float>(frames * kChannels), std::vector<float>(frames * kChannels)};
        auto add = [&](const AudioClip& clip, float gain, std::size_t from) {
            const auto& pcm = clip.pcm()->samples;
            for (std::size_t i = 0; i < pcm.size() && from * kChannels + i < out.unlimited.size(); ++i)
                out.unlimited[from * kChannels + i] += gain * static_cast<float>(pcm[i]) / kFullScale;
        };
        add(*inst, 0.8f, 0);
        add(*voice, 0.8f, 0);
        std::size_t next = 0;
        for (std::size_t at = 0; at < frames; at += kBuffer) {
            if (at % kTapEvery < kBuffer)
                for (int i = 0; i < lanesAtOnce; ++i) {
                    const auto& lane = lanes[next++ % lanes.size()];
                    effects.PlayOneShot(lane);
                    add(*lane, 1.0f, at);
                }
            AudioSystem::EndFrame();
            AudioSystem::mixer().Render(out.limited.data() + at * kChannels, static_cast<int>(kBuffer));
        }
        return out;
    }

    AudioSource& source(const std::string& name, std::shared_ptr<AudioClip> clip, float volume) {
        auto* source = GameObject::Create(name).AddComponent<AudioSource>();
        source->clip(std::move(clip));
        source->volume(volume);
        return *source;
    }

    static float peak(const std::vector<float>& samples) {
        float peak = 0;
        for (float x : samples) peak = std::max(peak, std::fabs(x));
        return peak;
    }

    Engine engine_;
    LogLines log_;
};

// Both tracks and all four lane sounds at once, over and over: far past full scale without the
// limiter, under it with; the lane sounds stand out over the song instead of the mix being
// turned down everywhere.
TEST_P(LoudestRound, AllFourLanesAtOnceNeverReachFullScale) {
    const Mix loudest = mix(4);
    EXPECT_GT(peak(loudest.unlimited), 2.0f);
    EXPECT_LE(peak(loudest.limited), Limiter::kCeiling);
    EXPECT_LT(peak(loudest.limited), 1.0f);
    const Mix alone = mix(0);
    EXPECT_GT(decibels(rms(loudest.limited) / rms(alone.limited)), 1.0);
}

// As a round plays: a lane sound four times a second over the song.
TEST_P(LoudestRound, FourTapsASecondNeverReachFullScaleAndKeepTheirLoudness) {
    const Mix round = mix(1);
    EXPECT_GT(peak(round.unlimited), 1.0f) << "the case the limiter is for";
    EXPECT_LT(peak(round.limited), 1.0f);
    EXPECT_NEAR(decibels(rms(round.limited) / rms(round.unlimited)), 0.0, 1.0);
}

TEST_P(LoudestRound, SongAlonePlaysWithinADecibelOfItsLoudness) {
    const Mix alone = mix(0);
    EXPECT_LT(peak(alone.limited), 1.0f);
    EXPECT_NEAR(decibels(rms(alone.limited) / rms(alone.unlimited)), 0.0, 1.0);
    // Every half second too, not only the song as a whole.
    const std::size_t window = kSampleRate / 2 * kChannels;
    for (std::size_t at = 0; at + window <= alone.limited.size(); at += window) {
        const std::vector<float> part(alone.limited.begin() + at, alone.limited.begin() + at + window);
        const std::vector<float> raw(alone.unlimited.begin() + at, alone.unlimited.begin() + at + window);
        if (rms(raw) < 1e-3) continue;
        ASSERT_NEAR(decibels(rms(part) / rms(raw)), 0.0, 1.0) << "at " << at / kChannels;
    }
}

INSTANTIATE_TEST_SUITE_P(Songs, LoudestRound, ::testing::Values("sunrise", "neon", "midnight"));

}  // namespace
}  // namespace platform::audio_test
