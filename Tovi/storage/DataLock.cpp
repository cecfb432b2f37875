#include "Tovi/storage/DataLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/Log.h"

namespace Tovi::DataLock {
namespace {

#ifdef __EMSCRIPTEN__
// In a browser page the tabs share one data directory, and the page knows whether another tab
// holds it (platform/storage/BrowserStorage.js).
EM_JS(int, anotherTabSaves, (), { return Module["lumbraReadOnly"] ? 1 : 0; });
#endif

std::mutex locksMutex;
// Whether the lock of each directory is ours. The descriptors stay open, and so the locks
// held, until the process ends; a second descriptor of this process would lock itself out.
std::map<std::filesystem::path, bool> locks;

bool take(const std::filesystem::path& directory) {
#ifdef __EMSCRIPTEN__
    if (anotherTabSaves()) {
        platform::Log::Error("Lumbra is open in another tab: this one does not save");
        return false;
    }
#endif
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;  // the store's own reads and writes will say what is wrong
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) return true;
    platform::Log::Error("Another copy of the game is using the data directory " + directory.string() +
                         ": this copy reads the records there but saves none of them");
    return false;
}

}  // namespace

bool Holds(const std::filesystem::path& directory) {
    std::lock_guard lock(locksMutex);
    const auto known = locks.find(directory);
    if (known != locks.end()) return known->second;
    const bool ours = take(directory);
    locks.emplace(directory, ours);
    return ours;
}

}  // namespace Tovi::DataLock
