/*
 * Reads a clip's rate, channels and length without decoding its sound. ReadClipHeader lets
 * OpenClipFile tell the kind, then hands the source to readOgg or readWav, which fill in the same
 * header. A length that cannot be told leaves frames at -1 with no error, so callers must check
 * lengthKnown as well as error.
 */
#include "ClipHeader.h"

#include <array>
#include <cstring>

#include "ClipFile.h"
#include "VorbisFile.h"
#include "platform/audio/PcmBuffer.h"

namespace platform {
namespace {

// Works down from the last byte, the most significant: 44 AC 00 00 gives 0xAC44, which is 44100.
// More than four bytes would not fit.
std::uint32_t littleEndian(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

void readOgg(SDL_RWops* source, ClipHeader& header) {
    header.ogg = true;
    VorbisFile file(source);
    if (file.code() != 0) {
        header.error = VorbisFile::Describe(file.code());
        return;
    }
    const vorbis_info* info = ov_info(file.get(), -1);
    header.rate = static_cast<int>(info->rate);
    header.channels = info->channels;
    const ogg_int64_t total = ov_pcm_total(file.get(), -1);
    // A negative total, from a stream that cannot seek, leaves the length unknown.
    if (total >= 0 && header.rate > 0) header.frames = FramesAtClipRate(total, header.rate);
}

// Plain integer and float PCM only; anything else is left for the decoder to read and judge.
void readWav(SDL_RWops* source, ClipHeader& header) {
    std::array<std::uint8_t, 12> riff{};
    if (SDL_RWread(source, riff.data(), 1, riff.size()) != riff.size() ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return;
    std::uint32_t blockAlign = 0;
    for (;;) {
        std::array<std::uint8_t, 8> chunk{};
        // Running out of chunks ends the search; rate and channels stay if a format chunk was met.
        if (SDL_RWread(source, chunk.data(), 1, chunk.size()) != chunk.size()) return;
        const std::uint32_t size = littleEndian(chunk.data() + 4, 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<std::uint8_t, 16> format{};
            // Sizes under 16 stop here, so the subtraction in the seek below cannot wrap round.
            if (size < format.size() || SDL_RWread(source, format.data(), 1, format.size()) != format.size())
                return;
            const std::uint32_t tag = littleEndian(format.data(), 2);
            if (tag != 1 && tag != 3 && tag != 0xFFFE) return;
            header.channels = static_cast<int>(littleEndian(format.data() + 2, 2));
            header.rate = static_cast<int>(littleEndian(format.data() + 4, 4));
            blockAlign = littleEndian(format.data() + 12, 2);
            // Skips the rest of the chunk and the pad byte after an odd size: a chunk of 18 bytes
            // has 2 left.
            if (SDL_RWseek(source, size - format.size() + size % 2, RW_SEEK_CUR) < 0) return;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // A data chunk met before the format has no blockAlign to divide by.
            if (blockAlign == 0 || header.rate <= 0) return;
            // 176400 bytes at 4 bytes a frame are 44100 frames, then converted from the file's
            // rate.
            header.frames = FramesAtClipRate(size / blockAlign, header.rate);
            return;
        } else if (SDL_RWseek(source, size + size % 2, RW_SEEK_CUR) < 0) {
            return;
        }
    }
}

}  // namespace

ClipHeader ReadClipHeader(const std::filesystem::path& file) {
    ClipHeader header;
    const OpenedClip opened = OpenClipFile(file);
    if (!opened.source) {
        header.error = opened.error;
        return header;
    }
    if (opened.format == ClipFormat::Ogg)
        readOgg(opened.source.get(), header);
    else
        readWav(opened.source.get(), header);
    return header;
}

}  // namespace platform
