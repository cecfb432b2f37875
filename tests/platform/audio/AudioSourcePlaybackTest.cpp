/*
 * Follows the playback position of sources through start, pause, seek, loop, pitch, clip change
 * and stop. A step moves playing sources by its real length, and what a frame's Update asks for
 * takes effect at the end of that frame, so the frame that starts or resumes a source adds nothing
 * to its time. Most expectations are sums of step lengths, allowed to be one sample off; sources
 * started together must agree exactly.
 */
#include <gtest/gtest.h>

#include "AudioSceneSupport.h"
#include "CaseName.h"

namespace platform::audio_test {
namespace {

using AudioSourcePlaybackTest = AudioSceneTest;

TEST_F(AudioSourcePlaybackTest,
       SourcesStartedInOneFrameStartOnOneSampleAndStayTogetherThroughPauseAndResume) {
    AudioSource& instrumental = Source("Instrumental", Clip("instrumental", 10));
    AudioSource& voice = Source("Voice", Clip("voice", 10));
    AudioSource& late = Source("Late", Clip("late", 10));
    Frames(3);
    Frame([&] {
        instrumental.Play();
        voice.Play();
    });
    // The first two began at the end of the previous frame, so this step moves them by 0.0173 s
    // and leaves late at 0.
    Frame([&] { late.Play(); }, 0.0173);

    double played = 0.0173;  // since the frame that started them
    auto expectTogether = [&](const char* when) {
        EXPECT_EQ(instrumental.time(), voice.time()) << when;
        EXPECT_NEAR(instrumental.time(), played, 1.0 / kSampleRate) << when;
    };
    expectTogether("after one frame");
    EXPECT_EQ(late.time(), 0.0f) << "started a frame later";
    // Uneven steps show whether fractions of a sample carry over. With the 0.0173 s before them
    // they come to 4270.1 samples at 48 kHz; cutting each step down to whole samples would give
    // 4268, outside the tolerance.
    for (double step : {1.0 / 60, 1.0 / 59, 0.0311, 1.0 / 144}) {
        Frame({}, step);
        played += step;
        expectTogether("while playing");
        EXPECT_NEAR(instrumental.time() - late.time(), 0.0173, 1.0 / kSampleRate);
    }

    Frame([&] {
        instrumental.Pause();
        voice.Pause();
    });
    // The frame that pauses still counts in full, because the pause takes hold at its end.
    played += kFrame;
    EXPECT_FALSE(instrumental.isPlaying());
    EXPECT_FALSE(voice.isPlaying());
    Frames(20);
    expectTogether("while paused");

    Frame([&] {
        instrumental.UnPause();
        voice.UnPause();
    });
    Frames(7, 0.021);
    played += 7 * 0.021;
    EXPECT_TRUE(instrumental.isPlaying());
    EXPECT_TRUE(voice.isPlaying());
    expectTogether("after resuming");
}

// In the device's place: left is one source and right the other, on every sample.
TEST_F(AudioSourcePlaybackTest, SourcesStartedInOneFrameSoundOnTheSameSamples) {
    // Values run from 1 to 30000, so no sample can be mistaken for silence. None repeats within
    // the stretch heard here, so equal levels mean equal positions.
    auto ramp = [](int i) { return static_cast<std::int16_t>(i % 30000 + 1); };
    WriteWav(content_.path() / "sounds/ramp.wav", kSampleRate, 2, kSampleRate, ramp);
    AudioSource& left = Source("Left", AudioClip::Load("sounds/ramp.wav"));
    AudioSource& right = Source("Right", AudioClip::Load("sounds/ramp.wav"));
    left.panStereo(-1);
    right.panStereo(1);
    Listen();
    Frame([&] {
        left.Play();
        right.Play();
    });
    for (int i = 0; i < 2000; ++i) {
        const auto [l, r] = Listen();
        ASSERT_NE(l, 0.0f) << "sample " << i;
        ASSERT_EQ(l, r) << "sample " << i;
        // Partway through, both pause in one frame and resume in another. The samples that follow
        // must match just as those before did.
        if (i == 700) {
            Frame([&] {
                left.Pause();
                right.Pause();
            });
            EXPECT_EQ(Listen(), std::make_pair(0.0f, 0.0f));
            Frame([&] {
                left.UnPause();
                right.UnPause();
            });
        }
    }
}

TEST_F(AudioSourcePlaybackTest, PlaybackMovesWithRealTimeEvenWhenTheGameIsPaused) {
    AudioSource& music = Source("Music", Clip("music", 5));
    Frame([&] { music.Play(); });
    // Scaled time now stands still, yet 30 frames of 1/60 s must move the music by 0.5 s.
    engine_.clock().timeScale = 0;
    Frames(30);
    EXPECT_NEAR(music.time(), 0.5, 1.0 / kSampleRate);
    EXPECT_TRUE(music.isPlaying());
}

struct EndCase {
    const char* name;
    bool loop;
    bool playing;
    double time;
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class ClipEndTest : public AudioSceneTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ClipEndTest, AClipEndsOrLoopsAtItsEnd) {
    const EndCase c = GetParam();
    AudioSource& source = Source("Source", Clip("second", 1));
    source.loop(c.loop);
    Frame([&] { source.Play(); });
    Frames(72);  // 1.2 s
    // 1.2 s is past the end of a 1 s clip: played once, it has stopped and its time is back at 0;
    // looped, it is 1.2 - 1 = 0.2 s into the second round.
    EXPECT_EQ(source.isPlaying(), c.playing);
    EXPECT_NEAR(source.time(), c.time, 1.0 / kSampleRate);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipEndTest,
                         ::testing::Values(EndCase{"Once", false, false, 0.0},
                                           EndCase{"Loop", true, true, 0.2}),
                         CaseName{});

TEST_F(AudioSourcePlaybackTest, ALoopTurnedOffWhilePlayingEndsAtTheNextEnd) {
    AudioSource& source = Source("Source", Clip("second", 1));
    source.loop(true);
    Frame([&] { source.Play(); });
    Frames(90);
    EXPECT_TRUE(source.isPlaying());
    // Turned off at 1.5 s, in the second round. After 24 frames, at 1.9 s, it still plays; 12 more
    // take it to 2.1 s, past the end at 2 s.
    source.loop(false);
    Frames(24);
    EXPECT_TRUE(source.isPlaying());
    Frames(12);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourcePlaybackTest, PlayStartsAgainFromTheStartAndTimeMovesThePosition) {
    AudioSource& source = Source("Source", Clip("song", 5));
    source.time(2);
    EXPECT_EQ(source.time(), 0.0f) << "a stopped source has no position to move";
    Frame([&] { source.Play(); });
    EXPECT_EQ(source.time(), 0.0f);
    Frames(30);
    Frame([&] { source.Play(); });
    EXPECT_EQ(source.time(), 0.0f);
    Frames(15);
    EXPECT_NEAR(source.time(), 0.25, 1.0 / kSampleRate);

    Frame([&] {
        source.time(3);
        EXPECT_FLOAT_EQ(source.time(), 3.0f) << "at once, though heard from the end of the frame";
    });
    // The frame with the seek adds nothing, so 6 frames give 3 + 0.1 s.
    Frames(6);
    EXPECT_NEAR(source.time(), 3.1, 1.0 / kSampleRate);

    Frame([&] {
        source.Pause();
        source.time(1);
    });
    Frames(6);
    EXPECT_FLOAT_EQ(source.time(), 1.0f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourcePlaybackTest, AnotherClipStopsTheOnePlaying) {
    AudioSource& source = Source("Source", Clip("first", 5));
    Frame([&] { source.Play(); });
    Frames(10);
    source.clip(source.clip());
    EXPECT_TRUE(source.isPlaying()) << "the same clip again changes nothing";
    Frame([&] { source.clip(Clip("second", 5)); });
    EXPECT_FALSE(source.isPlaying());
    // Changing the clip stops the source and does not merely pause it, so there is nothing to
    // resume.
    Frame([&] { source.UnPause(); });
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Listen(), std::make_pair(0.0f, 0.0f));
}

TEST_F(AudioSourcePlaybackTest, PitchChangesTheSpeedOfPlayback) {
    // Both sources play the same path, yet each keeps its own position and speed.
    AudioSource& fast = Source("Fast", Clip("song", 5));
    AudioSource& slow = Source("Slow", Clip("song", 5));
    fast.pitch(2);
    slow.pitch(0.5f);
    Frame([&] {
        fast.Play();
        slow.Play();
    });
    Frames(60);
    EXPECT_NEAR(fast.time(), 2.0, 1e-4);
    EXPECT_NEAR(slow.time(), 0.5, 1e-4);
}

TEST_F(AudioSourcePlaybackTest, StopAndDisablingEndPlayback) {
    AudioSource& stopped = Source("Stopped", Clip("song", 5));
    AudioSource& disabled = Source("Disabled", Clip("song", 5));
    Frame([&] {
        stopped.Play();
        disabled.Play();
    });
    Frames(10);
    stopped.Stop();
    disabled.gameObject().SetActive(false);
    EXPECT_FALSE(stopped.isPlaying());
    EXPECT_EQ(stopped.time(), 0.0f);
    EXPECT_FALSE(disabled.isPlaying());
    // isPlaying and time have answered at once; the silence is checked after one more frame.
    Frame();
    EXPECT_EQ(Listen(), std::make_pair(0.0f, 0.0f));
}

}  // namespace
}  // namespace platform::audio_test
