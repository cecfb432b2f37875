#pragma once
// The player's own songs: Ogg Vorbis files in the "songs" folder of the data directory and in the
// folder given with --songs. A pair <name>_inst.ogg and <name>_voice.ogg is one song with both
// tracks; any other .ogg file is a song of its own whose voice track is silent. A song is called
// by its TITLE comment (with its ARTIST), else by its file name. A file that cannot be played is
// left out with one line naming it and why. Only the files' headers are read here: the tracks
// are decoded when the song is picked.
#include <filesystem>
#include <string>
#include <vector>

struct PlayerSong {
    std::string name;
    std::filesystem::path inst;
    std::filesystem::path voice;  // empty: a silent voice track
};

class PlayerSongs {
public:
    // The data directory's "songs", then the --songs folder; those that exist.
    static std::vector<std::filesystem::path> Folders();
    // Every song of the folders at once.
    static std::vector<PlayerSong> List(const std::vector<std::filesystem::path>& folders);
    // What the entry shows: "TITLE - ARTIST", the title alone, or the file's name.
    static std::string Name(const std::string& title, const std::string& artist, const std::string& fileName);

    // Finds the folders' .ogg files, folder by folder, each in the order of the files' names,
    // without reading them.
    explicit PlayerSongs(const std::vector<std::filesystem::path>& folders);
    // Reads the next song's headers into `song`; false when no song is left.
    bool Next(PlayerSong& song);

private:
    struct Files {
        std::filesystem::path first;  // the instrumental track, or a single file
        std::filesystem::path voice;  // a pair's voice track
        std::string base;             // the file name without its extension and track
    };
    std::vector<Files> songs_;
    std::size_t next_ = 0;
};
