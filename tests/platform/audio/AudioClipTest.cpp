#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "AudioTestSupport.h"
#include "platform/resources/Resources.h"
#include "platform/storage/TemporaryDirectory.h"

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
    EXPECT_NEAR(static_cast<double>(clip->samples()), 5512.0 * 48000 / 22050, 48);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->channels(), 2);
    const std::vector<float>& s = clip->pcm()->samples;
    const std::size_t middle = s.size() / 2 & ~std::size_t{1};
    EXPECT_NEAR(s[middle], 0.25f, 0.01f);
    EXPECT_NEAR(s[middle + 1], 0.25f, 0.01f);
    EXPECT_TRUE(log_.of(LogLevel::Error).empty());
}

TEST_F(AudioClipTest, AnOggIsDecoded) {
    std::filesystem::copy_file(DataFile("chime.ogg"), file("sounds/chime.ogg"));
    const auto clip = AudioClip::Load("sounds/chime.ogg");
    EXPECT_EQ(clip->name(), "chime");
    EXPECT_NEAR(clip->length(), 0.5, 0.001);
    EXPECT_TRUE(log_.of(LogLevel::Error).empty());
}

TEST_F(AudioClipTest, OnePathIsOneClip) {
    WriteWav(file("sounds/tick.wav"), 48000, 2, 480);
    const auto a = AudioClip::Load("sounds/tick.wav");
    EXPECT_EQ(AudioClip::Load("sounds/../sounds/tick.wav"), a);
    EXPECT_NE(AudioClip::Load("sounds/tock.wav"), a);
}

struct UnreadableCase {
    const char* name;
    const char* path;
    const char* content;  // nullptr: no such file
};

class UnreadableClipTest : public AudioClipTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableClipTest, GivesOneErrorLineNamingTheFileWhenFirstNeededAndNoLength) {
    const UnreadableCase c = GetParam();
    if (c.content) std::ofstream(file(c.path)) << c.content;
    const auto clip = AudioClip::Load(c.path);
    EXPECT_TRUE(log_.of(LogLevel::Error).empty()) << "nothing is read before it is needed";

    EXPECT_EQ(clip->length(), 0.0);
    EXPECT_EQ(clip->samples(), 0u);
    const std::vector<std::string> errors = log_.of(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file(c.path).string()), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableClipTest,
                         ::testing::Values(UnreadableCase{"Missing", "sounds/missing.ogg", nullptr},
                                           UnreadableCase{"NotASound", "sounds/notes.wav",
                                                          "not a sound at all"},
                                           UnreadableCase{"Empty", "sounds/empty.ogg", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::audio_test
