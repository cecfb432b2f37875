#pragma once
// The player's own songs: Ogg Vorbis files in the "songs" folder of the data directory and in the
// folder given with --songs. A pair <name>_inst.ogg and <name>_voice.ogg is one song with both
// tracks; any other .ogg file is a song of its own whose voice track is silent. A song is called
// by its TITLE comment (with its ARTIST), else by its file name. A file that cannot be played is
// left out with one line naming it and why. Only the files' header pages are read here (a
// bounded number of bytes, whatever the file's size), on a thread of their own: the tracks are
// decoded when the song is picked.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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
    // What the entry shows: "TITLE - ARTIST", the title alone, or the file's name, with control
    // characters shown as "?".
    static std::string Name(const std::string& title, const std::string& artist, const std::string& fileName);

    // Starts finding the folders' .ogg files, folder by folder, each in the order of the files'
    // names, and reading their headers, on a thread of its own.
    explicit PlayerSongs(std::vector<std::filesystem::path> folders);
    ~PlayerSongs();
    PlayerSongs(const PlayerSongs&) = delete;
    PlayerSongs& operator=(const PlayerSongs&) = delete;

    enum class Taken { Song, NotYet, Done };
    // The next song in order into `song`, writing the lines of the files left out before it.
    // NotYet when its headers are still being read, unless `wait`; Done when no song is left.
    Taken Take(PlayerSong& song, bool wait);
    // Take, waiting: false when no song is left.
    bool Next(PlayerSong& song) { return Take(song, true) == Taken::Song; }

private:
    struct Found {
        std::optional<PlayerSong> song;  // none: every file of it was left out
        std::vector<std::string> lines;  // why files were left out, for the log
    };
    void scan(const std::vector<std::filesystem::path>& folders);
    void found(Found item);
    bool stopping();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Found> found_;
    bool finished_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
