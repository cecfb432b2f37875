/*
 * Stores each unlock as an integer under a key built from the song's id.
 */
#include "game/flow/SongUnlocks.h"

#include "platform/storage/KeyValueStore.h"

namespace {
std::string keyOf(const std::string& id) {
    return "Song_" + id;
}
}  // namespace

bool SongUnlocks::IsUnlocked(const std::string& id) {
    // An id never stored reads as 0, thus locked.
    return platform::KeyValueStore::main().GetInt(keyOf(id), 0) != 0;
}

void SongUnlocks::Unlock(const std::string& id) {
    platform::KeyValueStore::main().SetInt(keyOf(id), 1);
}
