#include "Tovi/storage/RecordFile.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <system_error>

#include "Tovi/storage/AtomicFile.h"
#include "Tovi/storage/BinaryString.h"
#include "Tovi/storage/Cryptography.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace Tovi::RecordFile {

std::string Read(const std::string& path, const Device& settings) {
    std::string content = AtomicFile::Read(path);
    if (!settings.encrypt()) return content;
    return Cryptography::Decrypt(BinaryString::Read(content));
}

void Write(const std::string& path, std::string_view json, const Device& settings) {
    try {
        AtomicFile::Write(
            path, settings.encrypt() ? BinaryString::Write(Cryptography::Encrypt(json)) : std::string(json));
    } catch (const std::exception& e) {
        platform::Log::Error("Can't write file " + path + ": " + e.what());
        return;
    }
    platform::Trace::Emit("file", {{"path", path}, {"op", "write"}});
}

bool SetAside(const std::string& path, std::string_view failure, const Device& settings) {
    if (hasFlag(settings.logType(), LogType::Error))
        platform::Log::Error("Can't deserialize, file format not found.\nAttemping create another file. \n" +
                             std::string(failure));
    const std::string copy = path + ".bad";
    if (std::rename(path.c_str(), copy.c_str()) != 0) {
        platform::Log::Error("Can't keep the unreadable file " + path + " as " + copy + ": " +
                             std::generic_category().message(errno));
        return false;
    }
    platform::Trace::Emit("file", {{"path", path}, {"op", "set-aside"}, {"copy", copy}});
    return true;
}

}  // namespace Tovi::RecordFile
