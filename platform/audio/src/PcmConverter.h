#pragma once
// Turns sound in any layout SDL knows into the clips' format, piece by piece as it is decoded.
// The buffer is sized once from the source's length, so a long song is never copied as it grows.
#include <SDL2/SDL_audio.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/ClipDecoder.h"
#include "platform/audio/PcmBuffer.h"

namespace platform {

class PcmConverter {
public:
    // `expectedFrames` is the source's length at its own rate; 0 or less when not known.
    PcmConverter(SDL_AudioFormat format, int channels, int rate, std::int64_t expectedFrames);
    ~PcmConverter();
    PcmConverter(const PcmConverter&) = delete;
    PcmConverter& operator=(const PcmConverter&) = delete;

    // Whole source frames, in pieces of any size; false once SDL has refused the source's
    // layout or failed.
    [[nodiscard]] bool Put(const void* data, std::size_t bytes);
    // The converted sound, as long as the rates make the source, or SDL's reason for none.
    DecodedClip Finish();

private:
    bool push(const void* data, std::size_t bytes);
    bool drain(std::size_t maxFrames);
    bool pushTail(std::size_t frames);
    bool fail();

    SDL_AudioStream* stream_;
    SDL_AudioFormat format_;
    std::size_t frameBytes_;
    int rate_;
    std::int64_t frames_ = 0;  // source frames put so far
    std::vector<std::uint8_t> piece_;
    std::size_t staged_ = 0;
    std::shared_ptr<PcmBuffer> pcm_ = std::make_shared<PcmBuffer>();
    std::string error_;
};

}  // namespace platform
