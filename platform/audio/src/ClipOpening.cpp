/*
 * Decodes a streamed clip's first block on demand and keeps it, or the reason it failed, for all
 * who share the object.
 */
#include "ClipOpening.h"

#include <algorithm>

#include "StreamDecoder.h"
#include "platform/audio/PcmBuffer.h"

namespace platform {

ClipOpening::ClipOpening(std::filesystem::path file, std::int64_t frames)
    : file_(std::move(file)), frames_(frames) {}

// With 20000 frames, block 2 holds 20000 - 16384 = 3616, and block 3 holds none.
std::size_t ClipOpening::blockFrames(std::int64_t block) const {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(frames_ - block * kBlockFrames, 0, kBlockFrames));
}

const std::vector<std::int16_t>& ClipOpening::samples() const {
    std::call_once(decoded_, [this] { decode(); });
    return samples_;
}

const std::string& ClipOpening::error() const {
    // Makes sure the decoding has run, since error_ is written there.
    samples();
    return error_;
}

void ClipOpening::decode() const {
    StreamDecoder decoder(file_);
    std::vector<std::int16_t> samples(blockFrames(0) * kChannels);
    if (decoder.Read(0, blockFrames(0), samples.data()))
        samples_ = std::move(samples);
    else
        error_ = decoder.error();
}

}  // namespace platform
