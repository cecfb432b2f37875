#pragma once
// What the harnesses share: a work directory of their own for the process, a copy of the shipped
// content to break, and a headless run of the game as the executable makes it.
#include <filesystem>
#include <string>

#include "platform/runtime/Options.h"

namespace lumbrafuzz {

// A fresh directory (in memory where the system has /dev/shm), removed when the process ends.
const std::filesystem::path& WorkDirectory();

// The shipped content with its scenes and resources copied into the work directory (the media
// linked), so that a harness may overwrite them.
const std::filesystem::path& ContentCopy();

// Quiet, headless and seeded, on the work directory's data directory, with the game's types.
platform::Options HeadlessOptions();
// Runs the game as the executable does, with everything loaded afresh; its exit status.
int Play(platform::Options options);

// Writes a whole file.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace lumbrafuzz
