#include "platform/audio/ClipDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>

namespace platform {

DecodedClip DecodeClip(const std::filesystem::path& file) {
    // Opening the file first gives a better reason than SDL_mixer's "NULL src" for a missing one.
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return {nullptr, SDL_GetError()};
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (!chunk) return {nullptr, Mix_GetError()};
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->samples.resize(chunk->alen / sizeof(float));
    std::memcpy(pcm->samples.data(), chunk->abuf, pcm->samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return {std::move(pcm), {}};
}

}  // namespace platform
