#include "Tovi/storage/RecordFile.h"

#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <mutex>
#include <set>
#include <system_error>

#include "Tovi/storage/AtomicFile.h"
#include "Tovi/storage/BinaryString.h"
#include "Tovi/storage/Cryptography.h"
#include "Tovi/storage/DataLock.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace Tovi::RecordFile {
namespace {

bool taken(const std::string& name) {
    struct stat status {};
    return ::lstat(name.c_str(), &status) == 0;
}

std::string copyName(const std::string& path, int number) {
    return path + ".bad" + (number == 1 ? "" : "." + std::to_string(number));
}

}  // namespace

std::string Read(const std::string& path, const Device& settings) {
    std::string content;
    try {
        content = AtomicFile::Read(path, kMaxBytes);
    } catch (const AtomicFile::ReadError& e) {
        throw Unreadable(e.what());
    }
    if (!settings.encrypt()) return content;
    if (!settings.CheckKeys()) throw Unreadable(settings.keyProblem());
    return Cryptography::Decrypt(BinaryString::Read(content));
}

void Write(const std::string& path, std::string_view json, const Device& settings) {
    if (!settings.CheckKeys()) return;
    try {
        AtomicFile::Write(
            path, settings.encrypt() ? BinaryString::Write(Cryptography::Encrypt(json)) : std::string(json));
    } catch (const std::exception& e) {
        platform::Log::Error("Can't write file " + path + ": " + e.what());
        return;
    }
    if (platform::Trace::enabled()) platform::Trace::Emit("file", {{"path", path}, {"op", "write"}});
}

bool SetAside(const std::string& path, std::string_view failure) {
    int number = 1;
    while (number < kMaxSetAside && taken(copyName(path, number))) ++number;
    const std::string copy = copyName(path, number);
    if (std::rename(path.c_str(), copy.c_str()) != 0) {
        platform::Log::Error("Can't deserialize " + path + ": " + std::string(failure) +
                             "; it could not be kept as " + copy + " (" +
                             std::generic_category().message(errno) + ") and is left as it is");
        return false;
    }
    platform::Log::Error("Can't deserialize, file format not found.\nAttemping create another file. \n" +
                         std::string(failure) + "\n" + path + " is kept as " + copy);
    if (platform::Trace::enabled())
        platform::Trace::Emit("file", {{"path", path}, {"op", "set-aside"}, {"copy", copy}});
    return true;
}

void Keep(const std::string& path, std::string_view why) {
    platform::Log::Error("Can't read file " + path + ": " + std::string(why) +
                         "; it is left as it is, and this run does not save over it");
}

bool MayWrite(const std::filesystem::path& path) {
    return DataLock::Holds(path.parent_path());
}

void CannotSave(const std::string& reason) {
    static std::mutex mutex;
    static std::set<std::string> said;
    std::lock_guard lock(mutex);
    if (said.insert(reason).second) platform::Log::Error("Records are not saved: " + reason);
}

}  // namespace Tovi::RecordFile
