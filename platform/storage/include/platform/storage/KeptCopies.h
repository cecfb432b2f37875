#pragma once
// Files that could not be read are kept beside their place as evidence, under numbered names:
// `first` ("x.bad"), then first + ".2", first + ".3", ... up to `most` copies. The first copy
// and the latest are never lost: when every name is taken, the oldest copy but the first is
// dropped and the later ones move down a number.
#include <filesystem>
#include <initializer_list>
#include <string>

namespace platform {

struct KeptCopy {
    std::filesystem::path copy;     // the free name for the new copy
    std::filesystem::path dropped;  // the name whose copy was removed to make room, else empty
};

// The name of copy `number` (1 is `first` itself).
std::filesystem::path KeptCopyName(const std::filesystem::path& first, int number);

// Makes a name free for a new copy and says which it is. `companions` are suffixes of files
// that belong to each copy (a database's journal) and move with it. Throws
// std::filesystem::filesystem_error when the copies cannot be moved.
KeptCopy MakeRoomForCopy(const std::filesystem::path& first, int most,
                         std::initializer_list<const char*> companions = {});

// What a log line says of a dropped copy: "" when none was, else "; to make room, the copy
// kept as <name> before was dropped".
std::string DroppedCopyNote(const KeptCopy& kept);

}  // namespace platform
