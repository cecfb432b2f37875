#pragma once
// A clip's file opened for reading, with its kind told by its first bytes, not its name.
#include <SDL2/SDL_rwops.h>

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

enum class ClipFormat { Ogg, Wav };

struct CloseSource {
    void operator()(SDL_RWops* source) const { SDL_RWclose(source); }
};
using ClipSource = std::unique_ptr<SDL_RWops, CloseSource>;

struct OpenedClip {
    ClipSource source;  // at the file's start; empty when it cannot be read
    ClipFormat format = ClipFormat::Ogg;
    std::string error;  // why, when it cannot
};

OpenedClip OpenClipFile(const std::filesystem::path& file);

}  // namespace platform
