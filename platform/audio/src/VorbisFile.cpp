/*
 * Lets vorbisfile read from an SDL source through C callbacks and puts its error codes into words.
 */
#include "VorbisFile.h"

#include <cstdio>

namespace platform {
namespace {

// vorbisfile passes C's whence values, and seekSource hands them to SDL unchanged.
static_assert(RW_SEEK_SET == SEEK_SET && RW_SEEK_CUR == SEEK_CUR && RW_SEEK_END == SEEK_END);

std::size_t readSource(void* data, std::size_t size, std::size_t count, void* source) {
    return SDL_RWread(static_cast<SDL_RWops*>(source), data, size, count);
}

int seekSource(void* source, ogg_int64_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence) < 0 ? -1 : 0;
}

long tellSource(void* source) {
    return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source)));
}

}  // namespace

VorbisFile::VorbisFile(SDL_RWops* source)
    : code_(ov_open_callbacks(source, &file_, nullptr, 0, {readSource, seekSource, nullptr, tellSource})) {}

VorbisFile::~VorbisFile() {
    // After a failed open vorbisfile has already released its own state, so only an opened file is
    // cleared.
    if (code_ == 0) ov_clear(&file_);
}

std::string VorbisFile::Describe(long code) {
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

}  // namespace platform
