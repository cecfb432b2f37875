#pragma once
// What an Ogg Vorbis file says of itself before its sound is decoded: its TITLE and ARTIST
// comments, read from its header pages alone (at most kMaxHeaderBytes of the file, whatever its
// size, and no decoder set up). A file that cannot be played (not a regular file, not Ogg
// Vorbis, cut inside its headers, no sound after them) has the reason in `error`.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct VorbisTags {
    std::string title;   // empty when the file has no TITLE comment
    std::string artist;  // empty when the file has no ARTIST comment
    std::string error;
};

// The most of a file read for its headers. Comments beyond it (a large cover picture) are not
// read; the file is judged by what came before.
inline constexpr std::size_t kMaxHeaderBytes = std::size_t{1} << 20;

VorbisTags ReadVorbisTags(const std::filesystem::path& file);
// The same from a file's first bytes; `whole` when they are the whole file (it ends there),
// else they are its first kMaxHeaderBytes.
VorbisTags ReadVorbisTags(std::string_view bytes, bool whole);

}  // namespace platform
