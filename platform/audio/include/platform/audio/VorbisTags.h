#pragma once
// What an Ogg Vorbis file says of itself before its sound is decoded: its TITLE and ARTIST
// comments and its length, from its headers and its last page. Only the first moments are
// decoded, to see that the sound can be. A file that cannot be played (not Ogg Vorbis, broken
// headers, no sound, unreadable) has the reason in `error`.
#include <filesystem>
#include <string>

namespace platform {

struct VorbisTags {
    std::string title;   // empty when the file has no TITLE comment
    std::string artist;  // empty when the file has no ARTIST comment
    double seconds = 0;
    std::string error;
};

VorbisTags ReadVorbisTags(const std::filesystem::path& file);

}  // namespace platform
