#pragma once
// Whole-file reads and writes for the record store. A write goes to a temporary file of its
// own beside the target (a fresh name for every write, so that two writers never share one),
// reaches the disk and then takes the target's place, so the file holds either its old or its
// new content, never a part.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Tovi::AtomicFile {

// The file could not be opened or read at all (permissions, an I/O error, a folder, a FIFO or
// a device in its place), as opposed to content that is not what was expected.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws std::system_error naming the file; the target is then as it was, and no temporary
// file is left behind.
void Write(const std::filesystem::path& path, std::string_view bytes);
// The whole regular file, opened without waiting. Throws ReadError naming the file when it
// cannot be opened or read or is not a regular file, and std::length_error when it holds more
// than `limit` bytes, without reading them.
std::string Read(const std::filesystem::path& path, std::size_t limit);

// Whether `candidate` is a temporary file that a write to `path` goes through, or went through
// before it was cut off.
bool IsTemporaryOf(const std::filesystem::path& path, const std::filesystem::path& candidate);
// Removes the temporary files of writes to `path` that a crash left behind; only safe while no
// other process writes the same file.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

}  // namespace Tovi::AtomicFile
