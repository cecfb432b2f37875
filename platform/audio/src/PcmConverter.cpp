#include "PcmConverter.h"

#include <SDL2/SDL_error.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {
namespace {

constexpr int kOutputFrameBytes = kChannels * static_cast<int>(sizeof(std::int16_t));
// When it resamples, the stream drops up to a frame at each piece it is given, so a song fed in
// small pieces would drift early; in pieces this large, a long song drifts about a millisecond.
constexpr std::size_t kPieceBytes = 256 * 1024;
// Silence fed after the end, a piece at a time, until the resampler has given it all back.
constexpr std::int64_t kTailFrames = 1024;
constexpr int kMaxTailPieces = 64;
constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

std::size_t outputFrames(std::int64_t sourceFrames, int rate) {
    return static_cast<std::size_t>(FramesAtClipRate(sourceFrames, rate));
}

}  // namespace

PcmConverter::PcmConverter(SDL_AudioFormat format, int channels, int rate, std::int64_t expectedFrames)
    : stream_(SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, kChannels,
                                 kSampleRate)),
      format_(format),
      frameBytes_(static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * std::max(channels, 1))),
      rate_(rate) {
    if (!stream_) {
        fail();
        return;
    }
    piece_.resize(kPieceBytes / frameBytes_ * frameBytes_);
    if (expectedFrames > 0) pcm_->samples.reserve(outputFrames(expectedFrames, rate_) * kChannels);
}

PcmConverter::~PcmConverter() {
    if (stream_) SDL_FreeAudioStream(stream_);
}

bool PcmConverter::Put(const void* data, std::size_t bytes) {
    const auto* in = static_cast<const std::uint8_t*>(data);
    frames_ += static_cast<std::int64_t>(bytes / frameBytes_);
    while (bytes > 0 && error_.empty()) {
        const std::size_t n = std::min(bytes, piece_.size() - staged_);
        std::memcpy(piece_.data() + staged_, in, n);
        staged_ += n;
        in += n;
        bytes -= n;
        if (staged_ == piece_.size()) {
            staged_ = 0;
            if (push(piece_.data(), piece_.size())) drain(kUnlimited);
        }
    }
    return error_.empty();
}

DecodedClip PcmConverter::Finish() {
    if (error_.empty() && push(piece_.data(), staged_)) pushTail(outputFrames(frames_, rate_));
    if (!error_.empty()) return {nullptr, error_};
    return {std::move(pcm_), {}};
}

bool PcmConverter::push(const void* data, std::size_t bytes) {
    if (bytes == 0) return true;
    if (SDL_AudioStreamPut(stream_, data, static_cast<int>(bytes)) != 0) return fail();
    return true;
}

// The resampler keeps the last few hundred source frames back for its filter, and a flush does
// not give them up: silence after the end pushes them out, and what follows them is cut.
bool PcmConverter::pushTail(std::size_t frames) {
    const std::vector<std::uint8_t> silence(static_cast<std::size_t>(kTailFrames) * frameBytes_,
                                            format_ == AUDIO_U8 ? 0x80 : 0);
    if (!drain(frames)) return false;
    for (int i = 0; i < kMaxTailPieces && pcm_->frames() < frames; ++i)
        if (!push(silence.data(), silence.size()) || !drain(frames)) return false;
    if (SDL_AudioStreamFlush(stream_) != 0) return fail();
    return drain(frames);
}

bool PcmConverter::drain(std::size_t maxFrames) {
    const std::size_t room = maxFrames - std::min(maxFrames, pcm_->frames());
    const auto available = static_cast<std::size_t>(SDL_AudioStreamAvailable(stream_) / kOutputFrameBytes);
    const std::size_t frames = std::min(room, available);
    if (frames == 0) return true;
    std::vector<std::int16_t>& samples = pcm_->samples;
    const std::size_t start = samples.size();
    samples.resize(start + frames * kChannels);
    const int got =
        SDL_AudioStreamGet(stream_, samples.data() + start, static_cast<int>(frames) * kOutputFrameBytes);
    if (got < 0) return fail();
    samples.resize(start + static_cast<std::size_t>(got) / sizeof(std::int16_t));
    return true;
}

bool PcmConverter::fail() {
    const char* reason = SDL_GetError();
    error_ = *reason ? reason : "cannot convert the sound";
    return false;
}

}  // namespace platform
