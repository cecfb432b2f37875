/*
 * Reads a Vorbis file's title, artist and length, then decodes its first samples to learn whether
 * there is any sound behind the headers.
 */
#include "platform/audio/VorbisTags.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "VorbisFile.h"

namespace platform {
namespace {

// The first comment "TAG=value" of the tag, in any case.
std::string comment(const vorbis_comment* comments, std::string_view tag) {
    for (int i = 0; comments && i < comments->comments; ++i) {
        const std::string_view entry(comments->user_comments[i],
                                     static_cast<size_t>(comments->comment_lengths[i]));
        // The size test comes first, so that looking for '=' stays inside the entry. "TITLESORT=x"
        // does not match TITLE, and "TITLE=" gives an empty value.
        if (entry.size() > tag.size() && entry[tag.size()] == '=' &&
            std::equal(tag.begin(), tag.end(), entry.begin(), [](char a, char b) {
                // toupper is undefined for negative values, which the bytes of UTF-8 text can be
                // where char is signed.
                return std::toupper(static_cast<unsigned char>(a)) ==
                       std::toupper(static_cast<unsigned char>(b));
            }))
            return std::string(entry.substr(tag.size() + 1));
    }
    return {};
}

}  // namespace

VorbisTags ReadVorbisTags(const std::filesystem::path& file) {
    VorbisTags tags;
    std::error_code failed;
    if (!std::filesystem::is_regular_file(file, failed)) {
        tags.error = "not a file";
        return tags;
    }
    if (std::filesystem::file_size(file, failed) == 0) {
        tags.error = "empty file";
        return tags;
    }
    OggVorbis_File vorbis;
    if (const int code = ov_fopen(file.c_str(), &vorbis); code != 0) {
        tags.error = code == OV_FALSE ? "cannot be opened" : VorbisFile::Describe(code);
        return tags;
    }
    tags.title = comment(ov_comment(&vorbis, -1), "TITLE");
    tags.artist = comment(ov_comment(&vorbis, -1), "ARTIST");
    const double seconds = ov_time_total(&vorbis, -1);
    // ov_time_total returns a negative code when the length cannot be known, which counts as 0
    // here.
    tags.seconds = seconds > 0 ? seconds : 0;
    char first[4096];
    int link = 0;
    const long read = ov_read(&vorbis, first, sizeof first, 0, 2, 1, &link);
    // Title, artist and length stay filled in when this sets an error.
    if (read < 0)
        tags.error = VorbisFile::Describe(read);
    else if (read == 0 || tags.seconds == 0)
        tags.error = "no sound in the Vorbis stream";
    // Also closes the file that ov_fopen opened.
    ov_clear(&vorbis);
    return tags;
}

}  // namespace platform
