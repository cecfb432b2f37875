/*
 * Carries a record between its JSON text and its file, with AtomicFile doing the disk work and,
 * when the settings ask for encryption, Cryptography and BinaryString wrapped around the text.
 * Saving comes in two halves, so that they can run on different threads: WriteQuietly touches the
 * disk and hands back any failure as text, and Written turns that text into a log line or a trace
 * row. Write joins both halves for a caller that may log.
 */
#include "Tovi/storage/RecordFile.h"

#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <system_error>

#include "Tovi/storage/AtomicFile.h"
#include "Tovi/storage/BinaryString.h"
#include "Tovi/storage/Cryptography.h"
#include "Tovi/storage/DataLock.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/KeptCopies.h"

namespace Tovi::RecordFile {

std::string Read(const std::string& path, const Device& settings) {
    std::string content;
    try {
        content = AtomicFile::Read(path, kMaxBytes);
    } catch (const AtomicFile::ReadError& e) {
        // Only ReadError becomes Unreadable; other exceptions pass through unchanged, so a caller
        // can tell a file it could not read from one with bad content.
        throw Unreadable(e.what());
    }
    if (!settings.encrypt()) return content;
    // Unusable keys say nothing about the file's content, so they count as Unreadable too.
    if (!settings.CheckKeys()) throw Unreadable(settings.keyProblem());
    // Undoes the layers of WriteQuietly in reverse: first the binary string, then the encryption.
    return Cryptography::Decrypt(BinaryString::Read(content));
}

std::string WriteQuietly(const std::string& path, std::string_view json, const Device& settings) {
    try {
        // The content is built before AtomicFile::Write is entered, so a failed encryption is
        // caught here with the old file untouched.
        AtomicFile::Write(
            path, settings.encrypt() ? BinaryString::Write(Cryptography::Encrypt(json)) : std::string(json));
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

void Written(const std::string& path, const std::string& failure) {
    if (!failure.empty()) {
        platform::Log::Error("Can't write file " + path + ": " + failure);
        return;
    }
    if (platform::Trace::enabled()) platform::Trace::Emit("file", {{"path", path}, {"op", "write"}});
}

void Write(const std::string& path, std::string_view json, const Device& settings) {
    if (!settings.CheckKeys()) return;
    Written(path, WriteQuietly(path, json, settings));
}

bool SetAside(const std::string& path, std::string_view failure) {
    platform::KeptCopy kept;
    int error = 0;
    try {
        kept = platform::MakeRoomForCopy(path + ".bad", kMaxSetAside);
        // errno is copied at once, before a later call can change it.
        if (std::rename(path.c_str(), kept.copy.c_str()) != 0) error = errno;
    } catch (const std::filesystem::filesystem_error& e) {
        error = e.code().value();
    }
    if (error != 0) {
        platform::Log::Error("Can't deserialize " + path + ": " + std::string(failure) + "; it could not be kept as " +
                             kept.copy.string() + " (" + std::generic_category().message(error) +
                             ") and is left as it is");
        return false;
    }
    // The copy holds the player's data as the record did: theirs alone.
    ::chmod(kept.copy.c_str(), 0600);
    platform::Log::Error("Can't deserialize, file format not found.\nAttemping create another file. \n" +
                         std::string(failure) + "\n" + path + " is kept as " + kept.copy.string() +
                         platform::DroppedCopyNote(kept));
    if (platform::Trace::enabled())
        platform::Trace::Emit("file", {{"path", path}, {"op", "set-aside"}, {"copy", kept.copy.string()}});
    return true;
}

void Keep(const std::string& path, std::string_view why) {
    platform::Log::Error("Can't read file " + path + ": " + std::string(why) +
                         "; it is left as it is, and this run does not save over it");
}

bool MayWrite(const std::filesystem::path& path) {
    // The lock belongs to a folder, so "saves/a.dat" asks about "saves".
    return DataLock::Holds(path.parent_path());
}

void CannotSave(const std::string& reason) {
    platform::DataDirectory::CannotSave(reason);
}

}  // namespace Tovi::RecordFile
