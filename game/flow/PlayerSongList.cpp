#include "game/flow/PlayerSongList.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "game/flow/PlayerSongs.h"
#include "game/flow/SongItem.h"
#include "game/progress/PlayerProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/input/ButtonNavigation.h"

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

// The navigation of the screen the list is on.
platform::ButtonNavigation* navigationOver(const platform::Transform& list) {
    for (const platform::Transform* at = &list; at; at = at->parent())
        if (auto* navigation = at->gameObject().GetComponent<platform::ButtonNavigation>()) return navigation;
    return nullptr;
}

// An entry below the list's rows sets itself up only when it is first shown; a free song shows
// its Play button from the start, so that keys and pads can move to it before then.
void showPlay(platform::GameObject& entry) {
    for (const auto& [name, shown] : {std::pair{"Play", true}, std::pair{"AdsToPlay", false}})
        if (platform::Transform* button = entry.transform().Find(name)) button->gameObject().SetActive(shown);
}

}  // namespace

// The copy's buttons join the navigation after the original's, and a focus marker that sat on
// the original is not copied.
void PlayerSongList::navigable(const platform::GameObject& original, platform::GameObject& copy) {
    platform::ButtonNavigation* navigation = navigationOver(transform());
    if (!navigation) return;
    const platform::Transform& from = original.transform();
    if (navigation->marker && navigation->marker->transform().parent() == &from)
        if (platform::Transform* marker = copy.transform().GetChild(navigation->marker->transform().GetSiblingIndex())) {
            // Out of the row at once: the next copy is made from this one, maybe in this frame.
            marker->SetParent(nullptr, false);
            platform::Destroy(&marker->gameObject());
        }
    // The original's buttons in the navigation's order: a shipped entry's are looked for once,
    // after that each original is the last copy, whose buttons are known.
    if (!originalButtonsKnown_) {
        for (const auto& button : navigation->buttons)
            if (button && button->transform().parent() == &from) originalButtons_.push_back(button);
        originalButtonsKnown_ = true;
    }
    std::vector<platform::Ref<platform::Button>> copied;
    for (const auto& original : originalButtons_) {
        if (!original) continue;
        if (platform::Transform* child = copy.transform().GetChild(original->transform().GetSiblingIndex()))
            if (auto* button = child->gameObject().GetComponent<platform::Button>()) copied.emplace_back(button);
    }
    if (copied.empty()) return;
    navigation->InsertAfter(originalButtons_.back().get(), copied);
    originalButtons_ = std::move(copied);
}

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
    // Where scenes load by fixed steps (headless, tests) the same songs come in the same frame
    // whatever the machine, their headers waited for; with a window a frame never waits for a file.
    if (gameObject().engine().scenes().preparationBudget().seconds <= 0) {
        for (int i = 0; i < kSongsPerFrame && addNext(true); ++i) {
        }
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto after = [](Clock::time_point from, double seconds) {
        return from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    const Clock::time_point until = std::min(after(Clock::now(), kSecondsPerFrame),
                                             after(gameObject().engine().frameStarted(), kFrameWorkSeconds));
    while (addNext(false) && Clock::now() < until) {
    }
}

bool PlayerSongList::addNext(bool wait) {
    PlayerSong song;
    const PlayerSongs::Taken taken = last_ ? songs_->Take(song, wait) : PlayerSongs::Taken::Done;
    if (taken == PlayerSongs::Taken::NotYet) return false;
    if (taken == PlayerSongs::Taken::Done) {
        songs_.reset();
        return false;
    }
    platform::GameObject& copy = platform::Instantiate(last_->gameObject(), &transform());
    navigable(last_->gameObject(), copy);
    auto* entry = copy.GetComponent<SongItem>();
    entry->iD = idOf(++lastId_);
    copy.name(entry->iD);
    entry->nameSong = song.name;
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(song.inst, unknown);
    entry->songKey = OwnSongKey(song.inst.filename().string(), unknown ? 0 : bytes);
    entry->isLock = false;
    showPlay(copy);
    // The copy's clips are the entry's it was made from: its own come when it is picked.
    entry->instClip = nullptr;
    entry->voiceClip = nullptr;
    entry->instFile = song.inst.string();
    entry->voiceFile = song.voice.string();
    last_ = entry;
    return true;
}
