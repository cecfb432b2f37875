#include "platform/audio/src/ClipStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "AudioTestSupport.h"
#include "platform/audio/ClipDecoder.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/audio/src/ClipHeader.h"
#include "platform/audio/src/StreamDecoder.h"

namespace platform::audio_test {
namespace {

const std::filesystem::path kSong = std::filesystem::path(LUMBRA_CONTENT_DIR) / "songs/midnight_inst.ogg";

std::vector<std::int16_t> Piece(StreamDecoder& decoder, std::int64_t first, std::size_t frames) {
    std::vector<std::int16_t> out(frames * kChannels);
    EXPECT_TRUE(decoder.Read(first, frames, out.data())) << decoder.error();
    return out;
}

// Frames [first, first + frames) of a whole decode, silent past its end.
std::vector<std::int16_t> Slice(const PcmBuffer& whole, std::int64_t first, std::size_t frames) {
    std::vector<std::int16_t> out(frames * kChannels);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(first) * kChannels + i;
        if (at < whole.samples.size()) out[i] = whole.samples[at];
    }
    return out;
}

TEST(StreamDecoderTest, AnyPieceOfAFileAtTheClipRateIsWhatTheWholeDecodeHasThere) {
    const auto whole = DecodeClip(DataFile("chime.ogg")).pcm;
    ASSERT_TRUE(whole);
    StreamDecoder decoder(DataFile("chime.ogg"));
    // Out of order, across block sizes, past the end.
    for (const auto& [first, frames] :
         std::vector<std::pair<std::int64_t, std::size_t>>{{8192, 8192}, {0, 5000}, {20000, 4100}, {5000, 3192}})
        EXPECT_EQ(Piece(decoder, first, frames), Slice(*whole, first, frames)) << "from " << first;
}

// 6 s of a 441 Hz sine at half scale, 44.1 kHz mono.
TEST(StreamDecoderTest, AResampledFileIsCutWithoutASeamAndStaysInTune) {
    const std::size_t total = 6 * 48000;
    StreamDecoder straight(DataFile("tone44k_mono.ogg"));
    const std::vector<std::int16_t> all = Piece(straight, 0, total);
    // Blocks asked for out of order, each after a seek, meet the straight decode exactly.
    StreamDecoder cut(DataFile("tone44k_mono.ogg"));
    for (const std::int64_t block : {3, 1, 2, 0, 34}) {
        const std::int64_t first = block * ClipOpening::kBlockFrames;
        const std::size_t frames = std::min<std::size_t>(ClipOpening::kBlockFrames, total - first);
        EXPECT_EQ(Piece(cut, first, frames), Slice(PcmBuffer{all}, first, frames)) << "block " << block;
    }
    int peak = 0;
    for (std::size_t i = 0; i < all.size(); i += 2) {
        ASSERT_EQ(all[i], all[i + 1]) << "frame " << i / 2;
        peak = std::max(peak, std::abs(static_cast<int>(all[i])));
    }
    EXPECT_NEAR(peak, 16384, 1024);
    // The last full cycle starts where the sine says: no frames lost or repeated on the way.
    const auto crossing = [&all](std::size_t from) {
        std::size_t i = from;
        while (!(all[2 * i] <= 0 && all[2 * i + 2] > 0)) ++i;
        return i;
    };
    const std::size_t first = crossing(0), last = crossing(total - 2 * 48000 / 441);
    const double cycles = std::round(static_cast<double>(last - first) * 441 / 48000);
    EXPECT_NEAR(static_cast<double>(last - first), cycles * 48000 / 441, 2);
}

TEST(StreamDecoderTest, AFileThatCannotBeReadIsSilenceAndOneReason) {
    StreamDecoder decoder("/nonexistent/song.ogg");
    std::vector<std::int16_t> out(100 * kChannels, 7);
    EXPECT_FALSE(decoder.Read(0, 100, out.data()));
    EXPECT_TRUE(std::ranges::all_of(out, [](std::int16_t s) { return s == 0; }));
    EXPECT_NE(decoder.error().find("Couldn't open"), std::string::npos) << decoder.error();
}

// A voice on a stream, with the streaming thread's work done by the test between buffers.
class StreamedVoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        whole_ = DecodeClip(kSong).pcm;
        ASSERT_TRUE(whole_);
        const ClipHeader header = ReadClipHeader(kSong);
        ASSERT_EQ(header.frames, static_cast<std::int64_t>(whole_->frames())) << "the headers tell the length";
        opening_ = std::make_shared<ClipOpening>(kSong, header.frames);
    }

    VoiceId Play(const VoiceParams& params = {}) {
        stream_ = std::make_shared<ClipStream>(opening_, 0.0);
        return mixer_.Play(VoiceSound{.stream = stream_, .frames = static_cast<double>(opening_->frames())}, params);
    }
    // What the mix plays in `frames` (rounded up to whole buffers), as samples, decoding ahead
    // between buffers when `fill`.
    std::vector<std::int16_t> Render(std::size_t frames, bool fill = true) {
        std::vector<std::int16_t> heard;
        std::vector<float> out(256 * kChannels);
        for (std::size_t done = 0; done < frames; done += 256) {
            while (fill && stream_->Fill()) {
            }
            mixer_.Render(out.data(), 256);
            for (const float x : out) heard.push_back(static_cast<std::int16_t>(std::lround(x * kFullScale)));
        }
        heard.resize(frames * kChannels);
        return heard;
    }

    std::shared_ptr<const PcmBuffer> whole_;
    std::shared_ptr<ClipOpening> opening_;
    std::shared_ptr<ClipStream> stream_;
    VoiceMixer mixer_;
};

TEST_F(StreamedVoiceTest, PlaysWhatTheDecodedSongHoldsAcrossItsBlocksASeekAndALoopBackToItsStart) {
    const std::size_t length = whole_->frames();
    const VoiceId voice = Play({.loop = true});
    mixer_.Commit();
    const std::size_t start = 20 * ClipOpening::kBlockFrames;  // well past the blocks kept at once
    EXPECT_EQ(Render(start), Slice(*whole_, 0, start));

    const std::size_t tail = 500 * 256;  // whole buffers, so the loop comes back to frame 0
    const std::size_t seek = length - tail;
    mixer_.Seek(voice, static_cast<double>(seek));
    mixer_.Commit();
    const std::vector<std::int16_t> end = Render(tail);
    EXPECT_EQ(end, Slice(*whole_, static_cast<std::int64_t>(seek), tail)) << "after the seek";
    EXPECT_EQ(Render(kSampleRate), Slice(*whole_, 0, kSampleRate)) << "looped back to the start";
    EXPECT_EQ(stream_->missedFrames(), 0u);
}

TEST_F(StreamedVoiceTest, ABlockNotDecodedInTimeIsSilentWhileTheVoiceKeepsItsPlace) {
    const VoiceId voice = Play();
    mixer_.Commit();
    const std::size_t frames = 2 * ClipOpening::kBlockFrames;
    const std::vector<std::int16_t> heard = Render(frames, false);
    const std::size_t opening = ClipOpening::kBlockFrames * kChannels;
    EXPECT_EQ(std::vector(heard.begin(), heard.begin() + opening), Slice(*whole_, 0, ClipOpening::kBlockFrames))
        << "the opening is there at once";
    EXPECT_TRUE(std::all_of(heard.begin() + opening, heard.end(), [](std::int16_t s) { return s == 0; }));
    EXPECT_EQ(stream_->missedFrames(), ClipOpening::kBlockFrames);
    EXPECT_EQ(mixer_.state(voice).frame, static_cast<double>(frames));
    // Once decoded, it plays on from where the voice is.
    EXPECT_EQ(Render(kSampleRate), Slice(*whole_, static_cast<std::int64_t>(frames), kSampleRate));
}

}  // namespace
}  // namespace platform::audio_test
