#pragma once
// One copy of the game at a time writes a data directory: the first to open a record there
// holds a lock on the directory for the rest of its process; a second copy reads the records
// but writes none of them, and says so once.
#include <filesystem>

namespace Tovi::DataLock {

// True when this process holds the lock on `directory` (taking it on the first call), or when
// the directory's file system has no locks to take.
bool Holds(const std::filesystem::path& directory);

}  // namespace Tovi::DataLock
