#include "game/flow/PlayerSongList.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "game/flow/PlayerSongs.h"
#include "game/flow/SongItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"

namespace {

int number(const std::string& id) {
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

std::string idOf(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

std::shared_ptr<platform::AudioClip> clipOf(const std::filesystem::path& file) {
    return file.empty() ? nullptr : std::make_shared<platform::AudioClip>(file.string(), file);
}

}  // namespace

void PlayerSongList::Awake() {
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* entry = transform().GetChild(i)->gameObject().GetComponent<SongItem>()) {
            last_ = entry;
            lastId_ = std::max(lastId_, number(entry->iD));
        }
    if (last_) songs_ = std::make_unique<PlayerSongs>(PlayerSongs::Folders());
}

void PlayerSongList::Update() {
    if (!songs_) return;
    PlayerSong song;
    for (int i = 0; i < kSongsPerFrame; ++i) {
        if (!last_ || !songs_->Next(song)) {
            songs_.reset();
            return;
        }
        platform::GameObject& copy = platform::Instantiate(last_->gameObject(), &transform());
        auto* entry = copy.GetComponent<SongItem>();
        entry->iD = idOf(++lastId_);
        copy.name(entry->iD);
        entry->nameSong = song.name;
        entry->isLock = false;
        entry->instClip = clipOf(song.inst);
        entry->voiceClip = clipOf(song.voice);
        last_ = entry;
    }
}
