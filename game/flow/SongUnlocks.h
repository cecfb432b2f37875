#pragma once
// Song unlocks, kept in the engine's key-value storage under "Song_" followed by the song's id;
// both song lists share them. An unlock that cannot be written (a full disk, a locked or
// read-only store) still counts for the rest of the run and is written again at the next save,
// when the application goes to the background or quits.
#include <set>
#include <string>

class SongUnlocks {
public:
    static bool IsUnlocked(const std::string& id);
    // Unlocks the song; false when the unlock could not be written yet.
    static bool Unlock(const std::string& id);
    // True the first time an unlock of this run could not be written, so that the game says it
    // once; false ever after.
    static bool FirstUnsaved();
    // Writes the unlocks still waiting; those that fail again keep waiting.
    static void SaveWaiting();

private:
    // `first`: the unlock's first attempt, whose failure is logged.
    static bool write(const std::string& id, bool first);
    static void saveAtTheNextSave();

    static inline std::set<std::string> waiting_;
    static inline bool told_ = false;
};
