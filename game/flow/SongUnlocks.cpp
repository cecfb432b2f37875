/*
 * A song counts as unlocked if the key-value store says so or if its id sits in waiting_, the set
 * of ids whose write threw. Unlock tries the store first; on failure it makes sure SaveWaiting is
 * subscribed to the pause and quit events, then adds the id. SaveWaiting retries each id and drops
 * those that were saved. FirstUnsaved reads the same set, so it has to be asked while an id is
 * still waiting.
 */
#include "game/flow/SongUnlocks.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Tovi/storage/FileDelegate.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Trace.h"
#include "platform/storage/KeyValueStore.h"

namespace {

std::string keyOf(const std::string& id) {
    return "Song_" + id;
}

}  // namespace

bool SongUnlocks::IsUnlocked(const std::string& id) {
    return waiting_.contains(id) || platform::KeyValueStore::main().GetInt(keyOf(id), 0) != 0;
}

bool SongUnlocks::Unlock(const std::string& id) {
    if (write(id, true)) return true;
    if (waiting_.empty()) saveAtTheNextSave();
    waiting_.insert(id);
    return false;
}

bool SongUnlocks::FirstUnsaved() {
    if (told_ || waiting_.empty()) return false;
    told_ = true;
    return true;
}

void SongUnlocks::SaveWaiting() {
    std::erase_if(waiting_, [](const std::string& id) { return write(id, false); });
}

// Each attempt goes into the trace ("unlock", with the song's id and whether it was saved).
bool SongUnlocks::write(const std::string& id, bool first) {
    bool saved = true;
    try {
        platform::KeyValueStore::main().SetInt(keyOf(id), 1);
    } catch (const std::runtime_error& e) {
        saved = false;
        if (first)
            platform::Log::Error("Song " + id + " is unlocked for this run; its unlock is written again at the " +
                                 "next save: " + e.what());
    }
    platform::Trace::Emit("unlock", {{"id", id}, {"saved", saved}});
    return saved;
}

// The record store's save moments: going to the background, and quitting.
void SongUnlocks::saveAtTheNextSave() {
    static platform::Ref<Tovi::FileDelegate> subscribed;
    Tovi::FileDelegate& hub = Tovi::FileDelegate::instance();
    // One subscription for each hub: a repeated one would run SaveWaiting twice at every save,
    // while a new hub needs its own.
    if (subscribed == &hub) return;
    subscribed = &hub;
    hub.onPause().Subscribe([](bool paused) {
        if (paused) SaveWaiting();
    });
    hub.onQuit().Subscribe([] { SaveWaiting(); });
}
