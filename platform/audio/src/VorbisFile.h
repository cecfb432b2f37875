#pragma once
// An Ogg Vorbis stream opened through vorbisfile on an SDL source, and the one-line reasons for
// vorbisfile's error codes. The caller keeps the source open while the file lives.
#include <SDL2/SDL_rwops.h>

#include <string>

// vorbisfile's own file callbacks are static variables this code never uses.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {

class VorbisFile {
public:
    // Reads the stream's headers from the source's current position.
    explicit VorbisFile(SDL_RWops* source);
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // 0 when the headers were read; a vorbisfile error code otherwise.
    int code() const { return code_; }
    OggVorbis_File* get() { return &file_; }

    static std::string Describe(long code);

private:
    OggVorbis_File file_{};
    int code_;
};

}  // namespace platform
