#pragma once
// Whole-file reads and writes for the record store. A write goes to a temporary file beside
// the target, reaches the disk and then takes the target's place, so the file holds either its
// old or its new content, never a part.
#include <filesystem>
#include <string>
#include <string_view>

namespace Tovi::AtomicFile {

// Throws std::system_error naming the file; the target is then as it was, and no temporary
// file is left behind.
void Write(const std::filesystem::path& path, std::string_view bytes);
// Throws std::system_error naming the file when it cannot be opened or read.
std::string Read(const std::filesystem::path& path);

// The temporary file that a write to `path` goes through.
std::filesystem::path temporaryOf(const std::filesystem::path& path);

}  // namespace Tovi::AtomicFile
