/*
 * Checks how one-shots mix with a source's own clip, by adding up constant levels and comparing
 * the sum with one rendered output frame. Calls are made inside a frame's Update and are heard
 * from the end of that frame. Mute, pause, stop, volume, pan and the mixer group must act on the
 * clip and on one-shots already running, while isPlaying answers for the clip alone.
 */
#include <gtest/gtest.h>

#include "AudioSceneSupport.h"
#include "CaseName.h"

namespace platform::audio_test {
namespace {

// These members are initialised after the base constructor has set up the content directory and
// the engine, which Clip and Source need. The levels follow from 8192 / 32768 = 0.25 and 4096 /
// 32768 = 0.125.
class AudioSourceOneShotTest : public AudioSceneTest {
protected:
    // Music at a quarter of full scale, a click at an eighth.
    AudioSource& music_ = Source("Music", Clip("music", 5, 8192));
    std::shared_ptr<AudioClip> click_ = Clip("click", 1, 4096);
};

TEST_F(AudioSourceOneShotTest, OneShotsOverlapTheClipAndEachOther) {
    Frame([&] { music_.Play(); });
    Frames(5);
    const float before = music_.time();
    Frame([&] {
        music_.PlayOneShot(click_);
        music_.PlayOneShot(click_, 0.5f);
    });
    EXPECT_FLOAT_EQ(Listen().first, 0.25f + 0.125f + 0.0625f);
    EXPECT_NEAR(music_.time(), before + kFrame, 1.0 / kSampleRate) << "the clip plays on";
    EXPECT_TRUE(music_.isPlaying());

    Frames(61);  // the clicks end, the music goes on
    EXPECT_FLOAT_EQ(Listen().first, 0.25f);
}

TEST_F(AudioSourceOneShotTest, OneShotsAloneDoNotMakeTheSourcePlay) {
    Frame([&] { music_.PlayOneShot(click_); });
    EXPECT_FLOAT_EQ(Listen().first, 0.125f);
    EXPECT_FALSE(music_.isPlaying());
}

TEST_F(AudioSourceOneShotTest, MutingSilencesTheSourceAndItsRunningOneShotsWhichPlayOn) {
    Frame([&] {
        music_.Play();
        music_.PlayOneShot(click_);
    });
    Frame([&] { music_.mute(true); });
    EXPECT_EQ(Listen(), std::make_pair(0.0f, 0.0f));
    Frame([&] { music_.PlayOneShot(click_); });
    EXPECT_EQ(Listen(), std::make_pair(0.0f, 0.0f)) << "a muted source plays its one-shots silently";
    EXPECT_TRUE(music_.isPlaying());

    Frame([&] { music_.mute(false); });
    EXPECT_FLOAT_EQ(Listen().first, 0.25f + 0.125f + 0.125f);
    // By then the first click has run 1 + 1 + 1 + 58 = 61 frames and the second 1 + 58 = 59, of
    // the 60 that a click lasts.
    Frames(58);  // the first click ends, one frame before the second
    EXPECT_FLOAT_EQ(Listen().first, 0.25f + 0.125f);
}

TEST_F(AudioSourceOneShotTest, PauseHoldsAndStopEndsTheOneShotsToo) {
    Frame([&] { music_.PlayOneShot(click_); });
    Frame([&] { music_.Pause(); });
    EXPECT_EQ(Listen(), std::make_pair(0.0f, 0.0f));
    Frames(120);  // longer than the click
    // Had the click run on through the pause, it would have ended after 60 of those 120 frames.
    Frame([&] { music_.UnPause(); });
    EXPECT_FLOAT_EQ(Listen().first, 0.125f);
    Frame([&] { music_.Stop(); });
    EXPECT_EQ(Listen(), std::make_pair(0.0f, 0.0f));
}

struct LevelCase {
    const char* name;
    std::function<void(AudioSource&)> set;
    float left;
    float right;
    friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
};

class AudioSourceLevelTest : public AudioSourceOneShotTest,
                             public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AudioSourceLevelTest, PropertiesChangeWhatIsHeardAlsoWhilePlaying) {
    const LevelCase& c = GetParam();
    Frame([&] {
        music_.Play();
        music_.PlayOneShot(click_);
    });
    // Applied a frame after both began, so the change has to reach a running clip and a running
    // one-shot.
    Frame([&] { c.set(music_); });
    const auto [left, right] = Listen();
    EXPECT_FLOAT_EQ(left, c.left);
    EXPECT_FLOAT_EQ(right, c.right);
}

// Unchanged, clip and click add up to 0.375. Volume 2 is clamped to 1 and leaves that as it is.
// Pan lowers only the side it turns away from: at 0.5 the left is 0.375 * (1 - 0.5) = 0.1875 and
// the right stays at 0.375.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSourceLevelTest,
    ::testing::Values(LevelCase{"Volume", [](AudioSource& s) { s.volume(0.5f); }, 0.1875f, 0.1875f},
                      LevelCase{"VolumeAboveOne", [](AudioSource& s) { s.volume(2); }, 0.375f, 0.375f},
                      LevelCase{"PanLeft", [](AudioSource& s) { s.panStereo(-1); }, 0.375f, 0},
                      LevelCase{"PanHalfRight", [](AudioSource& s) { s.panStereo(0.5f); }, 0.1875f, 0.375f},
                      LevelCase{"Group",
                                [](AudioSource& s) {
                                    auto group = std::make_shared<AudioMixerGroup>();
                                    group->volume(0.5f);
                                    s.outputAudioMixerGroup(group);
                                },
                                0.1875f, 0.1875f}),
    CaseName{});

TEST_F(AudioSourceOneShotTest, AGroupsVolumeReachesTheSourcesAlreadyPlayingIntoIt) {
    auto group = std::make_shared<AudioMixerGroup>();
    music_.outputAudioMixerGroup(group);
    Frame([&] { music_.Play(); });
    // No step follows, so the very next rendered frame must already use it: 0.25 * 0.5 = 0.125.
    group->volume(0.5f);
    EXPECT_FLOAT_EQ(Listen().first, 0.125f);
}

}  // namespace
}  // namespace platform::audio_test
