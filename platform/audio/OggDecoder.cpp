#include "platform/audio/OggDecoder.h"

#include <SDL2/SDL_endian.h>

#include <cstdio>
#include <string>

#include "platform/audio/PcmConverter.h"

// vorbisfile's own file callbacks are static variables this code never uses.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

static_assert(RW_SEEK_SET == SEEK_SET && RW_SEEK_CUR == SEEK_CUR && RW_SEEK_END == SEEK_END);

constexpr int kReadBytes = 4096;

std::size_t readSource(void* data, std::size_t size, std::size_t count, void* source) {
    return SDL_RWread(static_cast<SDL_RWops*>(source), data, size, count);
}

int seekSource(void* source, ogg_int64_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence) < 0 ? -1 : 0;
}

long tellSource(void* source) {
    return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source)));
}

class VorbisFile {
public:
    explicit VorbisFile(SDL_RWops* source)
        : code_(
              ov_open_callbacks(source, &file_, nullptr, 0, {readSource, seekSource, nullptr, tellSource})) {}
    ~VorbisFile() {
        if (code_ == 0) ov_clear(&file_);
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    int code() const { return code_; }
    OggVorbis_File* get() { return &file_; }

private:
    OggVorbis_File file_{};
    int code_;
};

}  // namespace

std::string DescribeVorbisError(long code) {
    switch (code) {
        case OV_EREAD:
            return "read error";
        case OV_ENOTVORBIS:
            return "not an Ogg Vorbis stream";
        case OV_EBADHEADER:
            return "bad Vorbis header";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_HOLE:
        case OV_EBADLINK:
        case OV_EBADPACKET:
            return "corrupt Vorbis data";
        default:
            return "Vorbis error " + std::to_string(code);
    }
}

DecodedClip DecodeOgg(SDL_RWops* source) {
    VorbisFile file(source);
    if (file.code() != 0) return {nullptr, DescribeVorbisError(file.code())};
    const vorbis_info* info = ov_info(file.get(), -1);
    // Negative for a stream that cannot seek to its end, which the converter takes as unknown.
    const ogg_int64_t frames = ov_pcm_total(file.get(), -1);
    PcmConverter converter(AUDIO_S16SYS, info->channels, static_cast<int>(info->rate), frames);
    char buffer[kReadBytes];
    int link = 0;
    for (;;) {
        const long bytes =
            ov_read(file.get(), buffer, kReadBytes, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &link);
        if (bytes == 0) break;
        // A gap would shift everything after it, and a song's tracks would drift apart.
        if (bytes < 0) return {nullptr, DescribeVorbisError(bytes)};
        if (!converter.Put(buffer, static_cast<std::size_t>(bytes))) break;
    }
    DecodedClip clip = converter.Finish();
    // What is left of a file cut short or damaged in its first pages.
    if (clip.pcm && clip.pcm->frames() == 0) return {nullptr, "no audio in the Vorbis stream"};
    return clip;
}

}  // namespace platform
