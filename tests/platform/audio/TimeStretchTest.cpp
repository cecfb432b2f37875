// The practice round's slowed songs: a stretch lasts as long as the clip says, and keeps the
// pitch where a plain slowing would halve it.
#include "platform/audio/src/TimeStretch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "AudioTestSupport.h"
#include "TemporaryDirectory.h"
#include "platform/audio/AudioClip.h"

namespace platform::audio_test {
namespace {

// Upward zero crossings a second, in the middle half of the left channel.
double frequencyOf(const PcmBuffer& pcm) {
    // Only the middle half counts, which keeps the edges of a stretched sound out of the measure.
    // A three-second tone at half tempo lasts about six seconds, so about three are counted: some
    // 1320 crossings for 440 Hz.
    const std::size_t from = pcm.frames() / 4, to = pcm.frames() * 3 / 4;
    int crossings = 0;
    // Starts one frame in because each step also looks at the frame before.
    for (std::size_t i = from + 1; i < to; ++i)
        crossings += pcm.samples[(i - 1) * kChannels] < 0 && pcm.samples[i * kChannels] >= 0;
    return crossings * static_cast<double>(kSampleRate) / static_cast<double>(to - from);
}

TEST(TimeStretch, ATonePlayedSlowerLastsLongerAtItsOwnPitch) {
    ASSERT_TRUE(TimeStretch::Available()) << "the desktop build stretches";
    const std::size_t frames = 3 * kSampleRate + 123;
    const auto tone = MakePcm(frames, [](std::size_t i) {
        return Sample(0.5f * std::sin(2 * std::numbers::pi_v<float> * 440.0f * static_cast<float>(i) / kSampleRate));
    });
    for (const double tempo : {0.5, 0.75}) {
        const auto slowed = TimeStretch::Whole(tone, tempo);
        EXPECT_EQ(static_cast<std::int64_t>(slowed->frames()), TimeStretch::FramesAt(frames, tempo)) << tempo;
        EXPECT_EQ(TimeStretch::FramesAt(frames, tempo), std::llround(frames / tempo)) << tempo;
        // Slowing by plain resampling would give 220 Hz at 0.5 and 330 Hz at 0.75, both far
        // outside the tolerance of 10.
        EXPECT_NEAR(frequencyOf(*slowed), 440.0, 10.0) << "pitch kept at " << tempo << "x";
    }
    // Compares the shared pointers, so a tempo of 1 has to return the very same buffer, not an
    // equal copy.
    EXPECT_EQ(TimeStretch::Whole(tone, 1.0), tone) << "1x is the sound itself";
}

using StretchedClip = NullAudioTest;

TEST_F(StretchedClip, IsAClipOfItsOwnThatSaysItsTempo) {
    const test::TemporaryDirectory content;
    WriteWav(content.path() / "tone.wav", kSampleRate, 2, kSampleRate, 8192);
    const auto clip = std::make_shared<AudioClip>("tone.wav", content.path() / "tone.wav");
    const auto slowed = clip->Stretched(0.5);
    EXPECT_EQ(slowed->name(), "tone");
    EXPECT_EQ(slowed->tempo(), 0.5);
    EXPECT_FALSE(slowed->streamed());
    // Asked before pcm() on purpose: one second at half tempo is two seconds, a length known from
    // the tempo alone. The decoded buffer below then has to agree with it.
    EXPECT_EQ(slowed->samples(), 2u * kSampleRate) << "the length without decoding a thing";
    EXPECT_EQ(slowed->pcm()->frames(), 2u * kSampleRate);
    EXPECT_EQ(clip->samples(), static_cast<std::size_t>(kSampleRate)) << "the clip itself is untouched";
}

}  // namespace
}  // namespace platform::audio_test
