/*
 * Works out the data directory afresh on each call: an explicitly set one wins, else one is
 * derived from the environment, and it is created before it is returned. The two path overloads
 * share the explicit choice under a mutex, with an empty path meaning that none is set.
 */
#include "platform/storage/DataDirectory.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {
namespace {

std::mutex directoryMutex;
std::filesystem::path explicitDirectory;

// The XDG base directory rules: a relative or empty XDG_DATA_HOME is ignored.
std::filesystem::path PerUserDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "lumbra";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, since it would give a path relative to the current directory.
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "lumbra";
    throw std::runtime_error("no data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

}  // namespace

std::filesystem::path DataDirectory::path() {
    std::filesystem::path directory;
    {
        // Held just for the copy, so no file system work runs under the lock.
        std::lock_guard lock(directoryMutex);
        directory = explicitDirectory;
    }
    if (directory.empty()) directory = PerUserDirectory();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        throw std::runtime_error("cannot create the data directory " + directory.string() + ": " +
                                 error.message());
    // This overload also returns false on an error, so a path that cannot be examined throws here
    // too.
    if (!std::filesystem::is_directory(directory, error))
        throw std::runtime_error("the data directory " + directory.string() + " is not a directory");
    return directory;
}

void DataDirectory::path(const std::filesystem::path& directory) {
    // Resolved before the lock is taken; if that throws, the earlier choice stands.
    std::filesystem::path absolute = directory.empty() ? directory : std::filesystem::absolute(directory);
    std::lock_guard lock(directoryMutex);
    explicitDirectory = std::move(absolute);
}

}  // namespace platform
