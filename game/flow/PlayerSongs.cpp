/*
 * Turns folders of .ogg files into a stream of songs, found by a scan and taken one by one by the
 * caller. The scan pairs the files, reads their tags and queues items; Take removes these in the
 * same order, logs their lines on the caller's side and returns the songs. The queue and both
 * flags are shared under mutex_, and ready_ wakes a waiting Take. In a browser build the
 * constructor itself runs the scan.
 */
#include "game/flow/PlayerSongs.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <map>
#include <optional>

#include "platform/audio/VorbisTags.h"
#include "platform/core/Log.h"
#include "platform/runtime/RunOptions.h"
#include "platform/storage/DataDirectory.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kInst = "_inst", kVoice = "_voice";

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isOgg(const fs::path& file) {
    std::string extension = file.extension().string();
    // tolower is undefined for negative char values, hence the unsigned char; SONG.OGG passes like
    // song.ogg.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".ogg";
}

// The file's tags, or nullopt after its line when it cannot be played.
std::optional<platform::VorbisTags> readable(const fs::path& file, std::vector<std::string>& lines) {
    platform::VorbisTags tags = platform::ReadVorbisTags(file);
    if (tags.error.empty()) return tags;
    lines.push_back("songs: " + platform::Log::Printable(file.string()) + " is left out: " + tags.error);
    return std::nullopt;
}

// The .ogg files of the folder by name; an unreadable folder has none, after its line.
std::vector<fs::path> oggFiles(const fs::path& folder, std::vector<std::string>& lines) {
    std::vector<fs::path> files;
    std::error_code failed;
    // Errors come back through the error_code instead of as exceptions. A failure while stepping
    // ends the loop, and the files gathered before it are kept.
    for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed))
        if (isOgg(it->path()) && !it->is_directory(failed)) files.push_back(it->path());
    if (failed)
        lines.push_back("songs: the folder " + platform::Log::Printable(folder.string()) +
                        " cannot be read: " + failed.message());
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::vector<fs::path> PlayerSongs::Folders() {
    std::vector<fs::path> folders;
    std::error_code failed;
    try {
        const fs::path own = platform::DataDirectory::path() / "songs";
        if (fs::is_directory(own, failed)) folders.push_back(own);
    } catch (const std::runtime_error& e) {
        // Without a data directory there are only the --songs folder's songs.
        platform::DataDirectory::CannotSave(e.what());
    }
    const std::string& given = platform::RunOptions().songsDir;
    if (!given.empty()) {
        if (fs::is_directory(given, failed))
            folders.push_back(fs::absolute(given, failed));
        else
            platform::Log::Warning("songs: --songs " + platform::Log::Printable(given) + " is not a folder");
    }
    return folders;
}

std::string PlayerSongs::Name(const std::string& title, const std::string& artist,
                              const std::string& fileName) {
    // An artist without a title is dropped: the file name then stands alone.
    std::string name = title.empty() ? fileName : artist.empty() ? title : title + " - " + artist;
    // Bytes from 0x80 up are kept, so UTF-8 letters come through whole.
    std::ranges::replace_if(name, [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    return name;
}

std::vector<PlayerSong> PlayerSongs::List(const std::vector<fs::path>& folders) {
    std::vector<PlayerSong> songs;
    PlayerSongs scan(folders);
    for (PlayerSong song; scan.Next(song);) songs.push_back(song);
    return songs;
}

PlayerSongs::PlayerSongs(std::vector<fs::path> folders) {
#ifdef __EMSCRIPTEN__
    // A browser page has no threads to give: the songs are read before the list goes on.
    scan(folders);
#else
    // Started in the body, when the mutex, queue and flags that the scan uses are already built.
    // The lambda owns the folder list, because the constructor's argument may be gone while the
    // scan still runs.
    thread_ = std::thread([this, folders = std::move(folders)] { scan(folders); });
#endif
}

PlayerSongs::~PlayerSongs() {
    {
        // The lock is released before the join: the scan takes the same mutex in stopping and
        // found, and could not end otherwise. The join lasts until the scan next checks the flag.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (thread_.joinable()) thread_.join();
}

void PlayerSongs::found(Found item) {
    {
        std::lock_guard lock(mutex_);
        found_.push_back(std::move(item));
    }
    ready_.notify_all();
}

bool PlayerSongs::stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
}

void PlayerSongs::scan(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        if (stopping()) break;
        Found listing;
        const std::vector<fs::path> files = oggFiles(folder, listing.lines);
        if (!listing.lines.empty()) found(std::move(listing));
        // Into `files`, which stays as it is: thousands of songs are not listed twice.
        std::map<std::string, const fs::path*> byStem;
        for (const fs::path& file : files) byStem[file.stem().string()] = &file;
        // For the stem sun_inst, going from _inst to _voice, this looks up sun_voice.
        auto partner = [&](const std::string& stem, std::string_view from,
                           std::string_view to) -> const fs::path* {
            if (!endsWith(stem, from)) return nullptr;
            const auto it = byStem.find(stem.substr(0, stem.size() - from.size()) + std::string(to));
            return it == byStem.end() ? nullptr : it->second;
        };
        for (const fs::path& file : files) {
            if (stopping()) break;
            const std::string stem = file.stem().string();
            // A pair's voice comes with its instrumental track.
            if (partner(stem, kVoice, kInst)) continue;
            const fs::path* pairedVoice = partner(stem, kInst, kVoice);
            std::string base = stem;
            // The endings are cut in this order, so sun_voice_inst becomes sun, but sun_inst_voice
            // becomes sun_inst. A lone sun_voice is called sun.
            for (std::string_view track : {kInst, kVoice})
                if (endsWith(base, track)) base.resize(base.size() - track.size());
            Found item;
            const std::optional<platform::VorbisTags> first = readable(file, item.lines);
            const std::optional<platform::VorbisTags> voice =
                pairedVoice ? readable(*pairedVoice, item.lines) : std::nullopt;
            if (first || voice) {
                // Of a pair with one broken track, the other plays alone.
                PlayerSong song;
                song.inst = first ? file : *pairedVoice;
                song.voice = first && voice ? *pairedVoice : fs::path();
                // The instrumental's tags are used unless it has no title and the voice was
                // readable. When first is empty, the test above guarantees that voice holds a
                // value.
                const platform::VorbisTags& named = first && (!first->title.empty() || !voice) ? *first : *voice;
                song.name = Name(named.title, named.artist, base);
                item.song = std::move(song);
            }
            // Queued even without a song, so that the lines about unreadable files still reach the
            // log.
            found(std::move(item));
        }
    }
    // Set under the lock, so that a Take between its test and its sleep cannot miss the change.
    std::lock_guard lock(mutex_);
    finished_ = true;
    ready_.notify_all();
}

PlayerSongs::Taken PlayerSongs::Take(PlayerSong& song, bool wait) {
    for (;;) {
        Found item;
        {
            std::unique_lock lock(mutex_);
            if (wait) ready_.wait(lock, [&] { return finished_ || !found_.empty(); });
            // The queue is tested before the flag: songs still queued when the scan ends are
            // handed out before Done.
            if (found_.empty()) return finished_ ? Taken::Done : Taken::NotYet;
            item = std::move(found_.front());
            found_.pop_front();
        }
        // Logged with the mutex released, so the scan can go on queuing meanwhile. An item without
        // a song sends the loop on to the next one.
        for (const std::string& line : item.lines) platform::Log::Warning(line);
        if (item.song) {
            song = std::move(*item.song);
            return Taken::Song;
        }
    }
}
