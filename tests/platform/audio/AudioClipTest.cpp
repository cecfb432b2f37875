/*
 * Loads WAV and OGG files from a scratch content directory and checks what a clip makes of them:
 * 48 kHz interleaved stereo for good files, and no samples plus a single error line for bad ones.
 * Loading only names the file; the first question about length or samples reads it. The error
 * tests therefore query the clip first and look at the log afterwards.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "AudioTestSupport.h"
#include "CaseName.h"
#include "TemporaryDirectory.h"
#include "platform/resources/Resources.h"

namespace platform::audio_test {
namespace {

class AudioClipTest : public NullAudioTest {
protected:
    void SetUp() override {
        NullAudioTest::SetUp();
        Resources::contentDirectory(content_.path());
        std::filesystem::create_directories(content_.path() / "sounds");
    }
    std::filesystem::path file(const std::string& relative) const { return content_.path() / relative; }

    test::TemporaryDirectory content_;
};

TEST_F(AudioClipTest, AWavOfAnotherRateAndLayoutIsDecodedTo48kHzStereo) {
    WriteWav(file("sounds/tick.wav"), 22050, 1, 5512, 8192);
    const auto clip = AudioClip::Load("sounds/tick.wav");
    EXPECT_EQ(clip->name(), "tick");
    EXPECT_EQ(clip->path(), "sounds/tick.wav");
    EXPECT_NEAR(clip->length(), 5512.0 / 22050, 0.001);
    // 5512 frames at 22050 Hz last about 0.25 s, which is 11999 frames at 48 kHz. The 48 allowed
    // either way are 1 ms.
    EXPECT_NEAR(static_cast<double>(clip->samples()), 5512.0 * 48000 / 22050, 48);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->channels(), 2);
    const std::vector<std::int16_t>& s = clip->pcm()->samples;
    // Samples are interleaved, so clearing the lowest bit gives the index of a left one, with its
    // right partner next. The middle is far from the ends, where resampling can bend the value.
    const std::size_t middle = s.size() / 2 & ~std::size_t{1};
    EXPECT_NEAR(s[middle], 8192, 64);
    EXPECT_NEAR(s[middle + 1], 8192, 64);
    EXPECT_TRUE(log_.of(LogLevel::Error).empty());
}

TEST_F(AudioClipTest, AnOggIsDecoded) {
    std::filesystem::copy_file(DataFile("chime.ogg"), file("sounds/chime.ogg"));
    const auto clip = AudioClip::Load("sounds/chime.ogg");
    EXPECT_EQ(clip->name(), "chime");
    EXPECT_NEAR(clip->length(), 0.5, 0.001);
    EXPECT_TRUE(log_.of(LogLevel::Error).empty());
}

// 6 s of a 441 Hz sine at half scale, 44.1 kHz mono.
TEST_F(AudioClipTest, AnOggOfAnotherRateAndLayoutIsDecodedTo48kHzStereoInABufferSizedOnce) {
    std::filesystem::copy_file(DataFile("tone44k_mono.ogg"), file("sounds/tone.ogg"));
    const auto clip = AudioClip::Load("sounds/tone.ogg");
    EXPECT_EQ(clip->samples(), 6u * 48000);
    const std::vector<std::int16_t>& s = clip->pcm()->samples;
    int peak = 0;
    // One turn per frame: both channels must carry the mono signal, so the left alone gives the
    // peak.
    for (std::size_t i = 0; i < s.size(); i += 2) {
        ASSERT_EQ(s[i], s[i + 1]) << "frame " << i / 2;
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    }
    EXPECT_NEAR(peak, 16384, 1024);
    // Still in tune at the end: the last full cycle (441 Hz is 48000 / 441 frames a cycle)
    // starts where the sine says, so no frames were lost or repeated on the way.
    const auto crossing = [&s](std::size_t from) {
        // Finds the frame just before the left channel rises through zero. There is no end test,
        // so a rise must lie ahead of the starting frame: the second search begins 217 frames
        // before the end, almost two cycles of 108.8 frames.
        std::size_t i = from;
        while (!(s[2 * i] <= 0 && s[2 * i + 2] > 0)) ++i;
        return i;
    };
    const std::size_t first = crossing(0), last = crossing(clip->samples() - 2 * 48000 / 441);
    // Rounded to the nearest whole number of cycles between the crossings. A slip of 20 frames,
    // say, would leave the distance 20 off that multiple, where 3 are allowed.
    const double cycles = std::round(static_cast<double>(last - first) * 441 / 48000);
    EXPECT_NEAR(static_cast<double>(last - first), cycles * 48000 / 441, 3);
    // Growing as it decoded would have copied the whole buffer and left it up to twice too big.
    EXPECT_EQ(s.capacity(), s.size());
    EXPECT_TRUE(log_.of(LogLevel::Error).empty());
}

TEST_F(AudioClipTest, OnePathIsOneClip) {
    WriteWav(file("sounds/tick.wav"), 48000, 2, 480);
    const auto a = AudioClip::Load("sounds/tick.wav");
    // The path is normalised before clips are compared. On the next line tock.wav need not exist,
    // since loading does not read it yet.
    EXPECT_EQ(AudioClip::Load("sounds/../sounds/tick.wav"), a);
    EXPECT_NE(AudioClip::Load("sounds/tock.wav"), a);
}

struct UnreadableCase {
    const char* name;
    const char* path;
    const char* content;  // nullptr: no such file
    const char* reason;   // part of the error line
    friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableClipTest : public AudioClipTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableClipTest, GivesOneErrorLineNamingTheFileWhenFirstNeededAndNoLength) {
    const UnreadableCase c = GetParam();
    // A null content leaves the file out, while an empty string still creates an empty file.
    if (c.content) std::ofstream(file(c.path)) << c.content;
    const auto clip = AudioClip::Load(c.path);
    EXPECT_TRUE(log_.of(LogLevel::Error).empty()) << "nothing is read before it is needed";

    // This query reads the file and fails. The next one must not report the failure again, or
    // there would be two error lines.
    EXPECT_EQ(clip->length(), 0.0);
    EXPECT_EQ(clip->samples(), 0u);
    const std::vector<std::string> errors = log_.of(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file(c.path).string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
}

// The reason shows how far reading got. A file that opens with neither OggS nor RIFF is refused
// whatever its extension; with one of those marks, the complaint is about that format's contents.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableClipTest,
    ::testing::Values(
        UnreadableCase{"Missing", "sounds/missing.ogg", nullptr, "Couldn't open"},
        UnreadableCase{"NotASound", "sounds/notes.wav", "not a sound at all", "not an OGG or WAV file"},
        UnreadableCase{"Empty", "sounds/empty.ogg", "", "not an OGG or WAV file"},
        UnreadableCase{"OggWithoutVorbis", "sounds/broken.ogg", "OggS, then no Vorbis at all",
                       "not an Ogg Vorbis stream"},
        UnreadableCase{"RiffWithoutWave", "sounds/broken.wav", "RIFF, then no wave at all", "not WAVE"}),
    CaseName{});

// The OGG of the test above, damaged: byte offsets are into its pages, which start at 0, 58,
// 3172, 7418 and 11668.
struct DamagedOggCase {
    const char* name;
    std::size_t keep;    // bytes kept from the start
    std::size_t damage;  // where 32 bytes are overwritten; 0 for nowhere
    const char* reason;  // part of the error line
    friend void PrintTo(const DamagedOggCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedOggTest : public AudioClipTest, public ::testing::WithParamInterface<DamagedOggCase> {};

TEST_P(DamagedOggTest, GivesOneErrorLineNamingTheFileAndNoLength) {
    const DamagedOggCase c = GetParam();
    std::ifstream in(DataFile("tone44k_mono.ogg"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // SIZE_MAX keeps the whole file: the smaller length wins, so resize never pads.
    bytes.resize(std::min(bytes.size(), c.keep));
    if (c.damage) bytes.replace(c.damage, 32, 32, 'U');
    std::ofstream(file("sounds/tone.ogg"), std::ios::binary) << bytes;

    const auto clip = AudioClip::Load("sounds/tone.ogg");
    EXPECT_EQ(clip->samples(), 0u);
    const std::vector<std::string> errors = log_.of(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file("sounds/tone.ogg").string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
}

// Byte 100 is in the page at 58, still part of the headers. Cutting at 3172 leaves just the pages
// at 0 and 58, with no audio. Byte 9000 is in the page from 7418 to 11668, and the intact pages
// around it do not save the clip, which still has 0 samples.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedOggTest,
    ::testing::Values(DamagedOggCase{"InItsHeaders", SIZE_MAX, 100, "bad Vorbis header"},
                      DamagedOggCase{"CutAfterItsHeaders", 3172, 0, "no audio in the Vorbis stream"},
                      // A gap would put the rest of a song out of step with its other track.
                      DamagedOggCase{"InAPageBetweenGoodOnes", SIZE_MAX, 9000, "corrupt Vorbis data"}),
    CaseName{});

}  // namespace
}  // namespace platform::audio_test
