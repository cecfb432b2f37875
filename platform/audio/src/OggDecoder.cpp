#include "OggDecoder.h"

#include <SDL2/SDL_endian.h>

#include "PcmConverter.h"
#include "VorbisFile.h"

namespace platform {
namespace {

constexpr int kReadBytes = 4096;

}  // namespace

DecodedClip DecodeOgg(SDL_RWops* source) {
    VorbisFile file(source);
    if (file.code() != 0) return {nullptr, VorbisFile::Describe(file.code())};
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
        if (bytes < 0) return {nullptr, VorbisFile::Describe(bytes)};
        if (!converter.Put(buffer, static_cast<std::size_t>(bytes))) break;
    }
    DecodedClip clip = converter.Finish();
    // What is left of a file cut short or damaged in its first pages.
    if (clip.pcm && clip.pcm->frames() == 0) return {nullptr, "no audio in the Vorbis stream"};
    return clip;
}

}  // namespace platform
