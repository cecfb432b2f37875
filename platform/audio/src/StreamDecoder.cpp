/*
 * Turns a request for clip frames into 16-bit stereo by decoding, mixing down and, where the rates
 * differ, resampling a Vorbis file. Read opens the file on its first call, has have() fill
 * source_, a sliding window of stereo floats at the file's own rate, and takes frames from that
 * window through at(). Requests that move forward read on from the decoder's place; one behind the
 * window or far ahead of it goes through seek(). Failures to open or decode end in fail(), which
 * closes the file and keeps the first reason, so later reads fail at once.
 */
#include "StreamDecoder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "VorbisFile.h"
#include "platform/audio/PcmBuffer.h"

namespace platform {
namespace {

// Further ahead than this, seeking costs less than decoding the way there.
constexpr std::int64_t kSeekAbove = kSampleRate;
constexpr int kReadFrames = 4096;
constexpr float kSide = 0.7071f;

struct Weights {
    float left, right;
};

// Where each channel of a Vorbis stream's layout goes in stereo; a side or rear speaker counts
// less than a front one, and the bass channel is left out.
std::array<Weights, 8> downmix(int channels) {
    constexpr Weights L{1, 0}, R{0, 1}, C{kSide, kSide}, SL{kSide, 0}, SR{0, kSide}, B{kSide * kSide, kSide * kSide},
        LFE{0, 0};
    switch (channels) {
        case 1:
            return {Weights{1, 1}};
        case 2:
            return {L, R};
        case 3:
            return {L, C, R};
        case 4:
            return {L, R, SL, SR};
        case 5:
            return {L, C, R, SL, SR};
        case 6:
            return {L, C, R, SL, SR, LFE};
        case 7:
            return {L, C, R, SL, SR, B, LFE};
        // append() cuts the count to 8 first, so a stream with more channels uses this layout and
        // the channels after the eighth are not heard.
        default:
            return {L, C, R, SL, SR, SL, SR, LFE};
    }
}

// As vorbisfile makes 16-bit samples of its floats.
std::int16_t toSample(float value) {
    // Clamped before narrowing: a loud float, or a cubic that overshoots its neighbours, can pass
    // full scale and would otherwise wrap to the opposite sign.
    return static_cast<std::int16_t>(std::clamp(std::lrint(value * kFullScale), -32768L, 32767L));
}

// Catmull-Rom through four neighbouring frames, at `t` between the middle two.
float cubic(float a, float b, float c, float d, float t) {
    // Gives exactly b at t = 0 and c at t = 1, so consecutive spans meet without a step.
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

StreamDecoder::StreamDecoder(std::filesystem::path file) : path_(std::move(file)) {}

StreamDecoder::~StreamDecoder() = default;

bool StreamDecoder::open() {
    if (vorbis_) return error_.empty();
    if (!error_.empty()) return false;
    OpenedClip opened = OpenClipFile(path_);
    if (!opened.source) return fail(opened.error);
    if (opened.format != ClipFormat::Ogg) return fail("not an Ogg Vorbis stream");
    input_ = std::move(opened.source);
    vorbis_ = std::make_unique<VorbisFile>(input_.get());
    if (vorbis_->code() != 0) return fail(VorbisFile::Describe(vorbis_->code()));
    const vorbis_info* info = ov_info(vorbis_->get(), -1);
    rate_ = static_cast<int>(info->rate);
    channels_ = info->channels;
    if (rate_ <= 0 || channels_ <= 0) return fail("bad Vorbis header");
    return true;
}

bool StreamDecoder::Read(std::int64_t first, std::size_t count, std::int16_t* out) {
    std::fill(out, out + count * kChannels, std::int16_t{0});
    if (!open()) return false;
    const auto frames = static_cast<std::int64_t>(count);
    if (rate_ == kSampleRate) {
        if (!have(first, first + frames)) return false;
        for (std::int64_t k = 0; k < frames; ++k) {
            out[2 * k] = toSample(at(first + k, 0));
            out[2 * k + 1] = toSample(at(first + k, 1));
        }
        return true;
    }
    // Output frame k lies at source frame k * rate / 48000, kept exact in whole numbers so that
    // pieces decoded apart meet where the whole sound would have them.
    const auto sourceAt = [this](std::int64_t k) { return k * rate_ / kSampleRate; };
    // The cubic at source frame i needs i - 1 to i + 2, and the end of the range is exclusive,
    // hence the 3. At frame 0 this asks for frame -1, which have() raises to 0 and at() answers
    // with silence.
    if (!have(sourceAt(first) - 1, sourceAt(first + frames - 1) + 3)) return false;
    for (std::int64_t k = 0; k < frames; ++k) {
        // At 44100 Hz, clip frame 48 gives 2116800: i is 44 and the remainder 4800 makes t 0.1. No
        // rounding error builds up along the song.
        const std::int64_t position = (first + k) * rate_;
        const std::int64_t i = position / kSampleRate;
        const float t = static_cast<float>(position % kSampleRate) / kSampleRate;
        for (int c = 0; c < kChannels; ++c)
            out[2 * k + c] = toSample(cubic(at(i - 1, c), at(i, c), at(i + 1, c), at(i + 2, c), t));
    }
    return true;
}

bool StreamDecoder::have(std::int64_t from, std::int64_t to) {
    from = std::max<std::int64_t>(from, 0);
    const std::int64_t end = start_ + static_cast<std::int64_t>(source_.size() / kChannels);
    // Only a decoder seek can bring back frames before start_, as they have been dropped. A gap
    // ahead of up to kSeekAbove frames is decoded through instead, unless the stream has already
    // ended.
    if (from < start_ || from > end + kSeekAbove || (from > end && ended_)) {
        if (!seek(from)) return false;
    } else if (from > start_) {
        // Drops what lies before `from`, but no more than is held; the decoding loop discards the
        // rest of the way.
        const std::int64_t drop = std::min(from, end) - start_;
        source_.erase(source_.begin(), source_.begin() + drop * kChannels);
        start_ += drop;
    }
    while (!ended_ && start_ + static_cast<std::int64_t>(source_.size() / kChannels) < to) {
        float** pcm = nullptr;
        int link = 0;
        const long read = ov_read_float(vorbis_->get(), &pcm, kReadFrames, &link);
        if (read == 0) {
            ended_ = true;
            break;
        }
        if (read == OV_HOLE) {
            // A damaged page: silence where it was, so what follows keeps its place.
            const ogg_int64_t at = ov_pcm_tell(vorbis_->get());
            const std::int64_t have = start_ + static_cast<std::int64_t>(source_.size() / kChannels);
            if (at > have) source_.resize(source_.size() + static_cast<std::size_t>(at - have) * kChannels, 0.0f);
            continue;
        }
        if (read < 0) return fail(VorbisFile::Describe(read));
        // A chained file can change its channel count between links, so the count comes from the
        // link these frames belong to.
        append(pcm, read, ov_info(vorbis_->get(), link)->channels);
        // Frames before `from` were decoded on the way to it.
        const std::int64_t surplus = std::min<std::int64_t>(
            from - start_, static_cast<std::int64_t>(source_.size() / kChannels));
        // With `from` at 20000 and the window empty at 19000, a read of 600 frames is dropped
        // whole and start_ becomes 19600; of the next 600, the first 400 go.
        if (surplus > 0) {
            source_.erase(source_.begin(), source_.begin() + surplus * kChannels);
            start_ += surplus;
        }
    }
    return true;
}

void StreamDecoder::append(float** pcm, long frames, int channels) {
    if (channels == 1) {
        for (long i = 0; i < frames; ++i) source_.insert(source_.end(), 2, pcm[0][i]);
        return;
    }
    channels = std::min(channels, 8);
    const std::array<Weights, 8> weights = downmix(channels);
    // The weights on each side are summed to scale the mix back. For three channels a side adds up
    // to 1 + 0.7071, so full scale on all of them comes out as 1 and cannot clip.
    float left = 0, right = 0;
    for (int c = 0; c < channels; ++c) {
        left += weights[static_cast<std::size_t>(c)].left;
        right += weights[static_cast<std::size_t>(c)].right;
    }
    for (long i = 0; i < frames; ++i) {
        float l = 0, r = 0;
        for (int c = 0; c < channels; ++c) {
            l += weights[static_cast<std::size_t>(c)].left * pcm[c][i];
            r += weights[static_cast<std::size_t>(c)].right * pcm[c][i];
        }
        source_.push_back(l / left);
        source_.push_back(r / right);
    }
}

bool StreamDecoder::seek(std::int64_t frame) {
    source_.clear();
    // Set even when the seek fails: the window is then empty at `frame`, and at() gives silence
    // for whatever is asked of it.
    start_ = frame;
    ended_ = false;
    // Past the end is no error: there is nothing more to hear.
    if (ov_pcm_seek(vorbis_->get(), frame) != 0) ended_ = true;
    return true;
}

float StreamDecoder::at(std::int64_t frame, int channel) const {
    const std::int64_t index = frame - start_;
    if (frame < 0 || index < 0 || index >= static_cast<std::int64_t>(source_.size() / kChannels)) return 0;
    return source_[static_cast<std::size_t>(index * kChannels + channel)];
}

bool StreamDecoder::fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    // The decoder reads through input_, so it has to go first.
    vorbis_.reset();
    input_.reset();
    return false;
}

}  // namespace platform
