/*
 * Holds the record store's operations that need no record type: deleting a file and waiting for
 * queued saves.
 */
#include "Tovi/storage/File.h"

#include <nlohmann/json.hpp>
#include "platform/core/Trace.h"

namespace Tovi {

void File::Delete(const std::string& path) {
    if (std::filesystem::remove(path) && platform::Trace::enabled()) platform::Trace::Emit("file", {{"path", path}, {"op", "delete"}});
}

void File::WaitForSaves() {
    SaveQueue::Flush();
}

}  // namespace Tovi
