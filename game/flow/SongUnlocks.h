#pragma once
// Song unlocks, kept in the engine's key-value storage under "Song_" followed by the song's id;
// both song lists share them.
#include <string>

class SongUnlocks {
public:
    static bool IsUnlocked(const std::string& id);
    static void Unlock(const std::string& id);
};
