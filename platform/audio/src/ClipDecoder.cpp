#include "platform/audio/ClipDecoder.h"

#include <SDL2/SDL.h>

#include "ClipFile.h"
#include "OggDecoder.h"
#include "PcmConverter.h"

namespace platform {
namespace {

// WAV files are short sounds, so SDL reads them whole.
DecodedClip decodeWav(SDL_RWops* source) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(source, 0, &wav, &data, &bytes)) return {nullptr, SDL_GetError()};
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    PcmConverter converter(wav.format, wav.channels, wav.freq, bytes / frameBytes);
    // A refusal comes back from Finish, with SDL's reason.
    static_cast<void>(converter.Put(data, bytes));
    SDL_FreeWAV(data);
    return converter.Finish();
}

}  // namespace

DecodedClip DecodeClip(const std::filesystem::path& file) {
    const OpenedClip opened = OpenClipFile(file);
    if (!opened.source) return {nullptr, opened.error};
    return opened.format == ClipFormat::Ogg ? DecodeOgg(opened.source.get()) : decodeWav(opened.source.get());
}

}  // namespace platform
