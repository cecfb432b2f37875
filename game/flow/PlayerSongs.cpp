/*
 * Turns folders of .ogg files into songs in two stages. The constructor only lists files and pairs
 * the tracks by name, filling songs_; Next then walks songs_ with next_, reading tags and skipping
 * what cannot be played, so a caller can spread the reading over many frames. List does both
 * stages in one go.
 */
#include "game/flow/PlayerSongs.h"

#include <algorithm>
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
    // The length test comes first, as the subtraction would wrap round for a text shorter than the
    // ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isOgg(const fs::path& file) {
    std::string extension = file.extension().string();
    // Ignores case, so "Song.OGG" counts too. The unsigned char matters: std::tolower is undefined
    // for negative values.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension == ".ogg";
}

// The file's tags, or nullopt after its line when it cannot be played.
std::optional<platform::VorbisTags> readable(const fs::path& file) {
    platform::VorbisTags tags = platform::ReadVorbisTags(file);
    if (tags.error.empty()) return tags;
    platform::Log::Warning("songs: " + file.string() + " is left out: " + tags.error);
    return std::nullopt;
}

// The .ogg files of the folder by name; an unreadable folder has none, after its line.
std::vector<fs::path> oggFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code failed;
    // The error_code overloads report trouble in failed instead of throwing. If the walk breaks
    // off partway, the files found so far are kept.
    for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed))
        if (isOgg(it->path()) && !it->is_directory(failed)) files.push_back(it->path());
    if (failed)
        platform::Log::Warning("songs: the folder " + folder.string() +
                               " cannot be read: " + failed.message());
    // Directory order is unspecified; sorting keeps the songs in the same order from run to run.
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::vector<fs::path> PlayerSongs::Folders() {
    std::vector<fs::path> folders;
    std::error_code failed;
    const fs::path own = platform::DataDirectory::path() / "songs";
    // A missing "songs" folder is passed over silently, while a wrong --songs value gets a
    // warning.
    if (fs::is_directory(own, failed)) folders.push_back(own);
    const std::string& given = platform::RunOptions().songsDir;
    if (!given.empty()) {
        if (fs::is_directory(given, failed))
            folders.push_back(fs::absolute(given, failed));
        else
            platform::Log::Warning("songs: --songs " + given + " is not a folder");
    }
    return folders;
}

std::string PlayerSongs::Name(const std::string& title, const std::string& artist,
                              const std::string& fileName) {
    // An artist without a title is ignored: "Rain" and "Moss" give "Rain - Moss", but an empty
    // title gives the file name.
    if (title.empty()) return fileName;
    return artist.empty() ? title : title + " - " + artist;
}

std::vector<PlayerSong> PlayerSongs::List(const std::vector<fs::path>& folders) {
    std::vector<PlayerSong> songs;
    PlayerSongs scan(folders);
    for (PlayerSong song; scan.Next(song);) songs.push_back(song);
    return songs;
}

PlayerSongs::PlayerSongs(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        const std::vector<fs::path> files = oggFiles(folder);
        // Built anew for each folder, so a pair is never made across two folders.
        std::map<std::string, fs::path> byStem;
        for (const fs::path& file : files) byStem[file.stem().string()] = file;
        // Swaps the ending and looks the result up: "a_voice" with kVoice, kInst looks for
        // "a_inst". Null when the stem lacks the ending or the other file is absent.
        auto partner = [&](const std::string& stem, std::string_view from,
                           std::string_view to) -> const fs::path* {
            if (!endsWith(stem, from)) return nullptr;
            const auto it = byStem.find(stem.substr(0, stem.size() - from.size()) + std::string(to));
            return it == byStem.end() ? nullptr : &it->second;
        };
        for (const fs::path& file : files) {
            const std::string stem = file.stem().string();
            // A pair's voice comes with its instrumental track.
            if (partner(stem, kVoice, kInst)) continue;
            const fs::path* voice = partner(stem, kInst, kVoice);
            // Drops the track ending even from a lone file: "a_voice" without its partner becomes
            // a song with base "a".
            std::string base = stem;
            for (std::string_view track : {kInst, kVoice})
                if (endsWith(base, track)) base.resize(base.size() - track.size());
            songs_.push_back({file, voice ? *voice : fs::path(), base});
        }
    }
}

bool PlayerSongs::Next(PlayerSong& song) {
    while (next_ < songs_.size()) {
        // next_ moves on before the files are read, so a broken song is not tried again.
        const Files& files = songs_[next_++];
        const std::optional<platform::VorbisTags> first = readable(files.first);
        const std::optional<platform::VorbisTags> voice =
            files.voice.empty() ? std::nullopt : readable(files.voice);
        if (!first && !voice) continue;
        // Of a pair with one broken track, the other plays alone.
        song.inst = first ? files.first : files.voice;
        song.voice = first && voice ? files.voice : fs::path();
        // The instrumental's tags win if they have a title or stand alone; otherwise the voice's
        // are used. If neither has a title, Name falls back to base.
        const platform::VorbisTags& named = first && (!first->title.empty() || !voice) ? *first : *voice;
        song.name = Name(named.title, named.artist, files.base);
        return true;
    }
    return false;
}
