#pragma once
// What a clip's file says about itself before any of its sound is decoded: its length, rate
// and channels, read from the Vorbis headers and the last page's position, or from a WAV
// file's format and data chunks.
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

struct ClipHeader {
    bool ogg = false;
    int rate = 0;
    int channels = 0;
    // Length at the clips' rate; negative when the headers do not tell it (a WAV file in a
    // format of its own, an Ogg stream that cannot seek to its end).
    std::int64_t frames = -1;
    // Why the file cannot be played at all; empty when it can.
    std::string error;

    bool lengthKnown() const { return frames >= 0; }
};

ClipHeader ReadClipHeader(const std::filesystem::path& file);

}  // namespace platform
