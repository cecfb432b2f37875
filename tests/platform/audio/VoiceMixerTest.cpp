/*
 * Drives the voice mixer without a device: a test queues commands, commits them, renders frames
 * into a buffer and compares samples and voice states. Commands change what state() answers at
 * once but are heard only after Commit, so a missing Commit shows up as silence. Ramps, whose
 * samples tell their own frame number, serve the tests of position, and constant sounds those of
 * level. Hard left and right pans let one stereo output carry two voices that can be checked
 * apart.
 */
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "AudioTestSupport.h"
#include "BrokenInvariant.h"
#include "CaseName.h"

namespace platform::audio_test {
namespace {

// The result is interleaved, so frame i has its left sample at 2 * i and its right one at 2 * i +
// 1.
std::vector<float> RenderFrames(VoiceMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * kChannels);
    mixer.Render(out.data(), frames);
    return out;
}

// Every frame differs from every other, so equal outputs mean equal positions: frame i holds
// sample i + 1.
std::shared_ptr<const PcmBuffer> Ramp(std::size_t frames) {
    // Starting at 1 keeps zero out of the ramp, so a zero in the output means silence. A ramp has
    // to stay under 32768 frames, or its samples no longer fit 16 bits.
    return MakePcm(frames, [](std::size_t i) { return static_cast<std::int16_t>(i + 1); });
}

// Frame i of a ramp as the mix plays it.
float RampAt(std::size_t i) {
    return static_cast<float>(i + 1) / kFullScale;
}

// A hard pan silences the other channel, so each output channel holds one voice alone.
const VoiceParams kLeftOnly{.pan = -1};
const VoiceParams kRightOnly{.pan = 1};

TEST(VoiceMixerTest, VoicesOfOneCommitStartOnOneSampleAndStayTogetherThroughPauseAndResume) {
    VoiceMixer mixer;
    RenderFrames(mixer, 37);  // the device is somewhere in its stream already
    const auto ramp = Ramp(4800);
    const VoiceId a = mixer.Play(ramp, kLeftOnly);
    const VoiceId b = mixer.Play(ramp, kRightOnly);
    mixer.Commit();

    std::vector<float> out;
    auto render = [&](int frames) {
        const std::vector<float> block = RenderFrames(mixer, frames);
        out.insert(out.end(), block.begin(), block.end());
    };
    // Two blocks of unequal size put a buffer boundary inside the first stretch, and the pause
    // then begins at frame 129.
    render(100);
    render(29);
    mixer.Pause(a);
    mixer.Pause(b);
    mixer.Commit();
    render(64);
    mixer.Resume(a);
    mixer.Resume(b);
    mixer.Commit();
    render(77);

    // Left is one voice, right the other: they agree on every sample, silent during the
    // pause, and run through the ramp without losing or repeating a frame.
    std::vector<float> heard;
    // Dropping the zeros joins the parts before and after the pause into one run. It has to be the
    // ramp's first 206 frames, so a frame lost or played twice at a boundary shows up as a wrong
    // value.
    for (std::size_t i = 0; i < out.size(); i += 2) {
        ASSERT_EQ(out[i], out[i + 1]) << "frame " << i / 2;
        if (out[i] != 0) heard.push_back(out[i]);
    }
    ASSERT_EQ(heard.size(), 100u + 29u + 77u);
    for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_FLOAT_EQ(heard[i], RampAt(i)) << "frame " << i;
    for (std::size_t i = 129; i < 129 + 64; ++i) ASSERT_EQ(out[2 * i], 0.0f) << "frame " << i;
    EXPECT_EQ(mixer.state(a).frame, mixer.state(b).frame);
}

// The application's pause holds the whole mix at once, between commits, and lets every voice
// go on from the frame it stopped on.
TEST(VoiceMixerTest, AHeldMixIsSilentAndEveryVoiceGoesOnWhereItStopped) {
    VoiceMixer mixer;
    const auto ramp = Ramp(4800);
    mixer.Play(ramp, kLeftOnly);
    mixer.Commit();
    RenderFrames(mixer, 100);
    mixer.Hold(true);
    for (float sample : RenderFrames(mixer, 256)) ASSERT_EQ(sample, 0.0f);
    // Skipping moves no voice while the mix is held. Had the 256 rendered and 512 skipped frames
    // counted, the voice would go on at frame 868 instead of 100.
    mixer.Skip(512);
    mixer.Hold(false);
    EXPECT_EQ(RenderFrames(mixer, 1)[0], RampAt(100));
}

TEST(VoiceMixerTest, AVoiceCommittedABufferLaterStartsExactlyThatBufferLater) {
    VoiceMixer mixer;
    const auto ramp = Ramp(4800);
    const VoiceId a = mixer.Play(ramp, kLeftOnly);
    mixer.Commit();
    RenderFrames(mixer, 100);
    const VoiceId b = mixer.Play(ramp, kRightOnly);
    mixer.Commit();
    const std::vector<float> out = RenderFrames(mixer, 10);

    EXPECT_FLOAT_EQ(out[0], RampAt(100));
    EXPECT_FLOAT_EQ(out[1], RampAt(0));
    // Both voices moved 10 frames in the last buffer, to 110 and 10, so the distance of 100 stays.
    EXPECT_EQ(mixer.state(a).frame - mixer.state(b).frame, 100.0);
}

struct MotionCase {
    const char* name;
    float pitch;
    bool loop;
    std::size_t clipFrames;
    friend void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }
};

class VoiceMotionTest : public ::testing::TestWithParam<MotionCase> {};

// Two mixers get the same voice, one rendering and one only skipping, and have to agree after
// every block. The blocks add up to 1297 output frames: enough for both one-shot cases, each 1000
// output frames long, to end inside a block, and for the loops to wrap several times.
TEST_P(VoiceMotionTest, SkippingMovesAVoiceAsRenderingDoes) {
    const MotionCase c = GetParam();
    VoiceMixer rendered, skipped;
    const auto pcm = Ramp(c.clipFrames);
    const VoiceParams params{.pitch = c.pitch, .loop = c.loop};
    const VoiceId r = rendered.Play(pcm, params);
    const VoiceId s = skipped.Play(pcm, params);
    rendered.Commit();
    skipped.Commit();
    for (int block : {64, 100, 256, 1, 300, 512, 64}) {
        RenderFrames(rendered, block);
        skipped.Skip(block);
        const VoiceState a = rendered.state(r), b = skipped.state(s);
        ASSERT_EQ(a.playing, b.playing) << "after a block of " << block;
        // Positions are fractional at odd pitches, where rounding may differ between many small
        // steps and one large one, hence the small tolerance.
        ASSERT_NEAR(a.frame, b.frame, 1e-6) << "after a block of " << block;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VoiceMotionTest,
                         ::testing::Values(MotionCase{"OnceAtNormalPitch", 1.0f, false, 1000},
                                           MotionCase{"OnceAtHalfPitch", 0.5f, false, 500},
                                           MotionCase{"LoopAtDoublePitch", 2.0f, true, 333},
                                           MotionCase{"LoopAtOddPitch", 1.37f, true, 250}),
                         CaseName{});

TEST(VoiceMixerTest, AVoiceEndsAtItsLastFrameAndALoopWrapsThere) {
    VoiceMixer mixer;
    const auto pcm = Ramp(100);
    const VoiceId once = mixer.Play(pcm, {.pan = -1});
    const VoiceId looped = mixer.Play(pcm, {.pan = 1, .loop = true});
    mixer.Commit();

    RenderFrames(mixer, 60);
    EXPECT_TRUE(mixer.state(once).playing);
    EXPECT_EQ(mixer.state(once).frame, 60.0);

    // Frames 60 to 120 cross the end at 100. The one-shot stops there and reports frame 0, while
    // the loop carries the rest over: 120 - 100 = 20.
    const std::vector<float> out = RenderFrames(mixer, 60);
    EXPECT_FALSE(mixer.state(once).playing);
    EXPECT_EQ(mixer.state(once).frame, 0.0);
    EXPECT_TRUE(mixer.state(looped).playing);
    EXPECT_EQ(mixer.state(looped).frame, 20.0);
    // Frame 40 of this buffer: the first voice has ended, the loop is at its first frame again.
    EXPECT_FLOAT_EQ(out[2 * 39], RampAt(99));
    EXPECT_FLOAT_EQ(out[2 * 39 + 1], RampAt(99));
    EXPECT_EQ(out[2 * 40], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * 40 + 1], RampAt(0));
}

TEST(VoiceMixerTest, PitchResamplesBetweenFrames) {
    VoiceMixer mixer;
    const auto pcm = Ramp(1000);
    mixer.Play(pcm, {.pan = -1, .pitch = 2.0f});
    mixer.Play(pcm, {.pan = 1, .pitch = 0.5f});
    mixer.Commit();
    const std::vector<float> out = RenderFrames(mixer, 8);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], RampAt(2 * i)) << "double speed, frame " << i;
        // At half speed odd output frames fall between two clip frames and take their mean. Frame
        // 3 is at position 1.5, halfway between samples 2 and 3, so it plays 2.5 over full scale.
        const float half = i % 2 == 0 ? RampAt(i / 2) : (RampAt(i / 2) + RampAt(i / 2 + 1)) / 2;
        EXPECT_FLOAT_EQ(out[2 * i + 1], half) << "half speed, frame " << i;
    }
}

// The expected left and right levels are for a constant sound at 0.5, so a case that changes
// nothing gives 0.5 on both sides.
struct LevelCase {
    const char* name;
    float gain;
    float pan;
    float bus;
    float left;
    float right;
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class VoiceLevelTest : public ::testing::TestWithParam<LevelCase> {};

// Pan only turns down the side it moves away from: at 0.5 to the right, the left falls from 0.5 to
// 0.25 and the right stays at 0.5. Gain and bus gain scale both sides alike.
TEST_P(VoiceLevelTest, GainPanAndBusScaleEachChannel) {
    const LevelCase c = GetParam();
    VoiceMixer mixer;
    auto bus = std::make_shared<MixBus>();
    bus->gain = c.bus;
    mixer.Play(Constant(100, 0.5f), {.gain = c.gain, .pan = c.pan, .bus = bus});
    mixer.Commit();
    const std::vector<float> out = RenderFrames(mixer, 4);
    EXPECT_FLOAT_EQ(out[0], c.left);
    EXPECT_FLOAT_EQ(out[1], c.right);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoiceLevelTest,
                         ::testing::Values(LevelCase{"Full", 1, 0, 1, 0.5f, 0.5f},
                                           LevelCase{"HalfGain", 0.5f, 0, 1, 0.25f, 0.25f},
                                           LevelCase{"Muted", 0, 0, 1, 0, 0},
                                           LevelCase{"HardLeft", 1, -1, 1, 0.5f, 0},
                                           LevelCase{"HalfRight", 1, 0.5f, 1, 0.25f, 0.5f},
                                           LevelCase{"HalfBus", 1, 0, 0.5f, 0.25f, 0.25f}),
                         CaseName{});

TEST(VoiceMixerTest, TheSumGoesThroughTheLimiterAndNeverReachesFullScale) {
    VoiceMixer mixer;
    mixer.Play(Constant(100, 0.75f), {});
    mixer.Play(Constant(100, 0.75f), {});
    // Panned hard right, these two leave the left sum at 1.5 and bring the right one to 1.5 - 1.75
    // = -0.25. The louder left channel sets the gain for both.
    mixer.Play(Constant(100, -0.875f), {.pan = 1});
    mixer.Play(Constant(100, -0.875f), {.pan = 1});
    mixer.Commit();
    const std::vector<float> out = RenderFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], Limiter::Shaped(1.5f));
    EXPECT_LT(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1] / out[0], -0.25f / 1.5f) << "the quieter channel takes the same gain";
}

TEST(VoiceMixerTest, QueuedCommandsAnswerAtOnceAndSoundOnlyFromTheCommit) {
    VoiceMixer mixer;
    // The voice starts at frame 300, and state() says so before any commit.
    const VoiceId id = mixer.Play(Constant(1000, 0.5f), {}, 300);
    EXPECT_TRUE(mixer.state(id).playing);
    EXPECT_EQ(mixer.state(id).frame, 300.0);
    mixer.Pause(id);
    EXPECT_TRUE(mixer.state(id).paused);
    EXPECT_EQ(RenderFrames(mixer, 4)[0], 0.0f);

    // Play and Pause arrive together, so the voice enters the mix already paused.
    mixer.Commit();
    mixer.Resume(id);
    mixer.Seek(id, 700);
    mixer.Set(id, {.gain = 0.5f});
    EXPECT_FALSE(mixer.state(id).paused);
    EXPECT_EQ(mixer.state(id).frame, 700.0);
    EXPECT_EQ(RenderFrames(mixer, 4)[0], 0.0f);  // still paused until the commit

    mixer.Commit();
    // The constant 0.5 at the new gain of 0.5. Resume, Seek and Set all take effect in the same
    // commit, and the four frames rendered move the voice from 700 to 704.
    EXPECT_FLOAT_EQ(RenderFrames(mixer, 4)[0], 0.25f);
    EXPECT_EQ(mixer.state(id).frame, 704.0);

    mixer.Stop(id);
    EXPECT_FALSE(mixer.state(id).playing);
    mixer.Commit();
    EXPECT_EQ(RenderFrames(mixer, 4)[0], 0.0f);
}

TEST(VoiceMixerTest, ASeekPastTheEndEndsTheVoiceAndAStopBeforeTheCommitPlaysNothing) {
    VoiceMixer mixer;
    const VoiceId ended = mixer.Play(Constant(100, 0.5f), {});
    mixer.Commit();
    // Far past the 100 frames of the sound: the voice ends, and is neither wrapped nor held on its
    // last frame.
    mixer.Seek(ended, 5000);
    const VoiceId never = mixer.Play(Constant(100, 0.25f), {});
    mixer.Stop(never);
    mixer.Commit();
    EXPECT_EQ(RenderFrames(mixer, 4)[0], 0.0f);
    EXPECT_FALSE(mixer.state(ended).playing);
    EXPECT_FALSE(mixer.state(never).playing);
}

// An empty buffer and a null one are both answered with kNoVoice. Callers may pass that id on
// without checking it: pausing it does nothing, and its state is not playing.
TEST(VoiceMixerTest, ASoundOfNoFramesMakesNoVoice) {
    VoiceMixer mixer;
    EXPECT_EQ(mixer.Play(std::make_shared<PcmBuffer>(), {}), kNoVoice);
    EXPECT_EQ(mixer.Play(nullptr, {}), kNoVoice);
    mixer.Pause(kNoVoice);
    mixer.Commit();
    EXPECT_FALSE(mixer.state(kNoVoice).playing);
}

// The statement runs in a child process, which has to die with a message matching the text below.
// The voice is committed first, so there is one playing that a negative skip would move back.
TEST_F(BrokenInvariant, AnOutputMovingTheVoicesBack) {
    EXPECT_DEATH(
        {
            VoiceMixer mixer;
            mixer.Play(Constant(100, 0.5f), {});
            mixer.Commit();
            mixer.Skip(-1);
        },
        "never back");
}

}  // namespace
}  // namespace platform::audio_test
