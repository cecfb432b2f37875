#pragma once
// The includes between the project's own files, read from the sources, and the two rules they
// keep: a layer includes only itself and the layers below it, and no folders include each
// other in a circle.
#include <filesystem>
#include <string>
#include <vector>

namespace includecheck {

// One include of a project file; paths are relative to the source root.
struct Include {
    std::string file;
    int line = 0;
    std::string target;
};

// Every include, in the sources under `folders` of `root`, that names a file of the tree: looked
// up beside the including file (quoted includes only), then from the root, then from tests/.
// Includes of files outside the tree (the standard and third-party libraries) are left out.
std::vector<Include> ReadIncludes(const std::filesystem::path& root, const std::vector<std::string>& folders);

// The layers from the lowest up, each a list of top-level folders. An include is upward when its
// target's layer is above its file's layer.
using Layers = std::vector<std::vector<std::string>>;
std::vector<Include> UpwardIncludes(const std::vector<Include>& includes, const Layers& layers);

// Folders that include one another in a circle, each with the includes among them.
struct Cycle {
    std::vector<std::string> folders;
    std::vector<Include> includes;
};
std::vector<Cycle> FolderCycles(const std::vector<Include>& includes);

// "Tovi/util/CloseButton.cpp:3 includes Tovi/Audio/Audio.h".
std::string Describe(const Include& include);

}  // namespace includecheck
