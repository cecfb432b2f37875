#pragma once
// A record file's content in the form the settings ask for at the moment: the JSON text, or a
// one-string binary stream of its encryption. These run on the store's worker threads.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Tovi/storage/Device.h"

namespace Tovi::RecordFile {

// Largest record file read: far above any record the game keeps, small enough that a hostile
// file costs nothing to refuse.
inline constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
// How many unreadable copies of one record are kept beside it: path + ".bad", ".bad.2", ...
// (the first and the latest always among them; see platform::MakeRoomForCopy)
inline constexpr int kMaxSetAside = 5;

// The file could not be read at all (permissions, an I/O error, a folder in its place), as
// opposed to content that is not a record: it is left as it is.
class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record's JSON text. Throws Unreadable when the file cannot be read, and another
// std::exception when it is not in the configured form or larger than kMaxBytes.
std::string Read(const std::string& path, const Device& settings);
// Writes the JSON in the configured form. A failure leaves the old file as it was and writes
// one error line naming the path. With encryption on and unusable keys nothing is written
// (their line was written once); records are never written in the clear instead.
void Write(const std::string& path, std::string_view json, const Device& settings);
// The same without a line or a trace row, for a thread other than the game's: what went wrong,
// or empty when the file was written. The keys must have been checked (Device::CheckKeys).
std::string WriteQuietly(const std::string& path, std::string_view json, const Device& settings);
// Says what Write says of a write that WriteQuietly made: `failure` as returned.
void Written(const std::string& path, const std::string& failure);
// For a file that is not a record: moves it aside to the first free one of the numbered copies
// (when all are taken, the oldest but the first is dropped), readable by the player alone,
// with one error line naming the file, the copy, what is wrong and a dropped copy whatever the
// settings say. False when it could not be moved, and so is still in the way.
[[nodiscard]] bool SetAside(const std::string& path, std::string_view failure);
// For a file that could not be read: one error line naming it and why; it stays as it is.
void Keep(const std::string& path, std::string_view why);

// Whether this process may write the records of the folder `path` lies in: false for a second
// copy of the game on the same data directory (see DataLock).
[[nodiscard]] bool MayWrite(const std::filesystem::path& path);
// Writes the line saying that records cannot be saved, with its reason, once per reason.
void CannotSave(const std::string& reason);

}  // namespace Tovi::RecordFile
