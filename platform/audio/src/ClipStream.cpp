/*
 * Passes decoded blocks from the streaming thread to the output side for one voice. A Reader holds
 * the mutex while it looks up frames, then reports the position and loop flag through atomics.
 * Fill reads those, works out the wanted blocks and decodes the first one missing into a slot.
 * Block 0 comes from the shared opening and never takes a slot.
 */
#include "ClipStream.h"

#include <algorithm>

#include "platform/audio/PcmBuffer.h"

namespace platform {

ClipStream::ClipStream(std::shared_ptr<const ClipOpening> opening, double frame)
    : opening_(std::move(opening)), position_(static_cast<std::int64_t>(frame)), decoder_(opening_->file()) {}

const std::int16_t* ClipStream::Reader::frame(std::int64_t frame) {
    const std::int64_t block = frame / ClipOpening::kBlockFrames;
    if (block != block_) {
        block_ = block;
        // The lookup is made once per block entered. The pointer stays good because the Reader's
        // lock keeps Fill from swapping slots, so a block missing now stays missing until the next
        // Reader.
        samples_ = stream_.find(block);
    }
    if (!samples_) return nullptr;
    return samples_ + (frame - block * ClipOpening::kBlockFrames) * kChannels;
}

void ClipStream::Reader::reached(double frame, bool loop) {
    stream_.position_.store(static_cast<std::int64_t>(frame), std::memory_order_relaxed);
    stream_.loop_.store(loop, std::memory_order_relaxed);
}

ClipStream::Reader::~Reader() {
    if (missed_) stream_.missed_.fetch_add(missed_, std::memory_order_relaxed);
}

void ClipStream::Moved(double frame) {
    position_.store(static_cast<std::int64_t>(frame), std::memory_order_relaxed);
}

const std::int16_t* ClipStream::find(std::int64_t block) const {
    if (block == 0) {
        const std::vector<std::int16_t>& opening = opening_->samples();
        return opening.empty() ? nullptr : opening.data();
    }
    for (const Slot& slot : slots_)
        if (slot.block == block) return slot.samples.data();
    return nullptr;
}

// For 10 blocks and a voice in block 5, this gives 5 to 9, then 0 to 3 when looping or -1 four
// times when not. The nearest block comes first, so Fill decodes in order of urgency.
std::array<std::int64_t, ClipStream::kBlocksAhead + 1> ClipStream::wanted(std::int64_t frame, bool loop) const {
    std::array<std::int64_t, kBlocksAhead + 1> blocks;
    const std::int64_t count = opening_->blocks();
    const std::int64_t first = frame / ClipOpening::kBlockFrames;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::int64_t block = first + static_cast<std::int64_t>(i);
        if (block >= count) block = loop && count > 0 ? block % count : -1;
        blocks[i] = block;
    }
    return blocks;
}

bool ClipStream::Fill() {
    if (failed_) return false;
    const std::array<std::int64_t, kBlocksAhead + 1> blocks =
        wanted(position_.load(std::memory_order_relaxed), loop_.load(std::memory_order_relaxed));
    for (const std::int64_t block : blocks) {
        // Skips both the shared opening and the -1 entries past the end.
        if (block <= 0) continue;
        {
            std::lock_guard lock(mutex_);
            if (find(block)) continue;
        }
        // Decoding goes into spare_ with the mutex free, so the output side does not wait on file
        // reading.
        spare_.resize(ClipOpening::kBlockFrames * kChannels);
        const std::size_t frames = opening_->blockFrames(block);
        if (!decoder_.Read(block * ClipOpening::kBlockFrames, frames, spare_.data())) {
            failed_ = true;
            return false;
        }
        // Clears what an earlier block left behind a short last block.
        std::fill(spare_.begin() + static_cast<std::ptrdiff_t>(frames * kChannels), spare_.end(), std::int16_t{0});
        std::lock_guard lock(mutex_);
        // An empty slot, or one whose block the voice no longer needs: there are more slots than
        // blocks wanted.
        auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return slot.block < 0; });
        if (free == slots_.end())
            free = std::find_if(slots_.begin(), slots_.end(), [&blocks](const Slot& slot) {
                return std::find(blocks.begin(), blocks.end(), slot.block) == blocks.end();
            });
        // The swap gives the slot's old buffer back to spare_ for the next decode and keeps the
        // locked step short.
        free->samples.swap(spare_);
        free->block = block;
        // One block per call, so the position is read afresh before the next.
        return true;
    }
    return false;
}

bool ClipStream::TakeError(std::string& reason) {
    if (!failed_ || errorTaken_) return false;
    errorTaken_ = true;
    reason = decoder_.error();
    return true;
}

}  // namespace platform
