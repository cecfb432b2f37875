#pragma once
// The first block of a streamed clip, decoded once for every voice that plays it: a voice that
// starts from the beginning (or loops back to it) has its first moments at once, while the
// streaming thread decodes what follows. Thread-safe.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class ClipOpening {
public:
    // Frames in a streamed clip's block: 8192 at 48 kHz is 171 ms.
    static constexpr std::int64_t kBlockFrames = 8192;

    ClipOpening(std::filesystem::path file, std::int64_t frames);

    const std::filesystem::path& file() const { return file_; }
    // The clip's length, from its headers.
    std::int64_t frames() const { return frames_; }
    std::int64_t blocks() const { return (frames_ + kBlockFrames - 1) / kBlockFrames; }
    // Frames in block `block`: a whole block but for the last one.
    std::size_t blockFrames(std::int64_t block) const;

    // Decodes the block on first call, on whichever thread calls first; the others wait for it.
    // Empty, with the reason in error(), when the file cannot be decoded.
    const std::vector<std::int16_t>& samples() const;
    const std::string& error() const;

private:
    void decode() const;

    std::filesystem::path file_;
    std::int64_t frames_;
    mutable std::once_flag decoded_;
    mutable std::vector<std::int16_t> samples_;
    mutable std::string error_;
};

}  // namespace platform
