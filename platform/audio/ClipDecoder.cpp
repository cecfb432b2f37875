/*
 * Opens a file, picks the decoder by its first four bytes and not by its extension, and returns
 * either samples or a reason. The source belongs to DecodeClip, which closes it on every return.
 */
#include "platform/audio/ClipDecoder.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "platform/audio/OggDecoder.h"
#include "platform/audio/PcmConverter.h"

namespace platform {
namespace {

struct CloseSource {
    void operator()(SDL_RWops* source) const { SDL_RWclose(source); }
};

// WAV files are short sounds, so SDL reads them whole.
DecodedClip decodeWav(SDL_RWops* source) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    // The 0 tells SDL not to close the source, which its owner closes later.
    if (!SDL_LoadWAV_RW(source, 0, &wav, &data, &bytes)) return {nullptr, SDL_GetError()};
    // 16-bit stereo takes 16 / 8 * 2 = 4 bytes a frame, so 4000 bytes make 1000 frames.
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    PcmConverter converter(wav.format, wav.channels, wav.freq, bytes / frameBytes);
    converter.Put(data, bytes);
    SDL_FreeWAV(data);
    return converter.Finish();
}

}  // namespace

DecodedClip DecodeClip(const std::filesystem::path& file) {
    const std::unique_ptr<SDL_RWops, CloseSource> source(SDL_RWFromFile(file.c_str(), "rb"));
    if (!source) return {nullptr, SDL_GetError()};
    char magic[4] = {};
    const std::size_t read = SDL_RWread(source.get(), magic, 1, sizeof magic);
    // Back to the start, as the decoders read from the current position and need the header bytes
    // again.
    if (SDL_RWseek(source.get(), 0, RW_SEEK_SET) != 0) return {nullptr, SDL_GetError()};
    if (read == sizeof magic && std::memcmp(magic, "OggS", 4) == 0) return DecodeOgg(source.get());
    if (read == sizeof magic && std::memcmp(magic, "RIFF", 4) == 0) return decodeWav(source.get());
    return {nullptr, "not an OGG or WAV file"};
}

}  // namespace platform
