#pragma once
// The directory that the game's persistent files live in: the one given on the command line, else
// the per-user data directory ($XDG_DATA_HOME/lumbra, else $HOME/.local/share/lumbra), which
// is the player's alone (made 0700).
#include <filesystem>
#include <string>

namespace platform {

class DataDirectory {
public:
    // The directory, created with its parents when missing. Throws std::runtime_error naming it
    // when it cannot be created or is not a directory, or when neither variable above is set.
    static std::filesystem::path path();
    // Made absolute against the current directory at once; an empty path returns to the default.
    static void path(const std::filesystem::path& directory);
    // The one line saying that what the game keeps cannot be saved, and why: once per reason
    // for the whole process, whichever store meets it.
    static void CannotSave(const std::string& reason);
};

}  // namespace platform
