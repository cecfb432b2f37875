/*
 * Decides which directory the game's files live in and makes sure it exists. The setter stores an
 * explicit choice; the getter copies it, falls back to the per-user directory when it is empty,
 * then creates and verifies the result on every call. CannotSave stands apart, with its own lock
 * and its own memory of reasons already logged.
 */
#include "platform/storage/DataDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Guards explicitDirectory, which is empty while the default applies.
std::mutex directoryMutex;
std::filesystem::path explicitDirectory;

// The XDG base directory rules: a relative or empty XDG_DATA_HOME is ignored.
std::filesystem::path PerUserDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty value is not absolute either, so it also falls through to HOME.
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "lumbra";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "lumbra";
    throw std::runtime_error("no data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

// The folder and its parents; the folder itself for the player alone, as the records in it are.
void create(const std::filesystem::path& directory, std::error_code& error) {
    // A directory that already exists is accepted with its permissions untouched.
    if (std::filesystem::is_directory(directory, error)) return;
    if (directory.has_parent_path()) std::filesystem::create_directories(directory.parent_path(), error);
    if (error) return;
    // Only this last folder gets 0700. EEXIST is let through because another process may have just
    // made it; if a plain file holds the name instead, the check in path() reports it.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) error.assign(errno, std::generic_category());
}

// The game's own folder in the player's home, made by earlier builds for everyone to read.
void keepPrivate(const std::filesystem::path& directory) {
    struct stat status {};
    // Acts only on a directory this user owns that grants something to group or others: 0755
    // becomes 0700.
    if (::stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & 077) != 0)
        ::chmod(directory.c_str(), status.st_mode & 0700);
}

}  // namespace

std::filesystem::path DataDirectory::path() {
    std::filesystem::path directory;
    {
        // The lock covers only the copy, so the slower file system work runs without it.
        std::lock_guard lock(directoryMutex);
        directory = explicitDirectory;
    }
    const bool perUser = directory.empty();
    if (perUser) directory = PerUserDirectory();
    std::error_code error;
    create(directory, error);
    // A directory chosen explicitly keeps its mode, as its sharing is the player's decision.
    if (!error && perUser) keepPrivate(directory);
    if (error)
        throw std::runtime_error("cannot create the data directory " + directory.string() + ": " +
                                 error.message());
    if (!std::filesystem::is_directory(directory, error))
        throw std::runtime_error("the data directory " + directory.string() + " is not a directory");
    return directory;
}

void DataDirectory::CannotSave(const std::string& reason) {
    static std::mutex mutex;
    static std::set<std::string> said;
    std::lock_guard lock(mutex);
    // insert reports false for a reason already in the set, which silences repeats.
    if (said.insert(reason).second) Log::Error("Records are not saved: " + reason);
}

void DataDirectory::path(const std::filesystem::path& directory) {
    // An empty path must stay empty, as that is the mark for the default.
    std::filesystem::path absolute = directory.empty() ? directory : std::filesystem::absolute(directory);
    std::lock_guard lock(directoryMutex);
    explicitDirectory = std::move(absolute);
}

}  // namespace platform
