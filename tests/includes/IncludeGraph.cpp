/*
 * Reads the include lines of a source tree, turns each into an edge between two project files, and
 * tests those edges against a layer order and for circles of folders. ReadIncludes comes first and
 * touches the disk; UpwardIncludes and FolderCycles then work on its list alone. Paths are kept
 * relative to the root with forward slashes, which is what lets the folder helpers compare them as
 * plain text.
 */
#include "IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace includecheck {
namespace fs = std::filesystem;
namespace {

bool isSource(const fs::path& path) {
    static const std::set<std::string> extensions = {".h", ".hpp", ".inl", ".c", ".cc", ".cpp"};
    return extensions.count(path.extension().string()) > 0;
}

// A platform module is one folder, whichever of its header folders (include/, internal/) or
// its src/ a file sits in.
std::string folderOf(const std::string& file) {
    // The pattern is anchored at the start, so
    // platform/reflect/include/platform/reflect/Register.h gives platform/reflect, while a path
    // such as tests/platform/ads/X.cpp falls through to its parent folder.
    static const std::regex module(R"(^(platform/[^/]+)/(include|internal|src)/)");
    std::smatch match;
    if (std::regex_search(file, match, module)) return match[1];
    return fs::path(file).parent_path().generic_string();
}

std::string topFolderOf(const std::string& file) {
    return fs::path(file).begin()->generic_string();
}

// The tree's file that an include names, relative to the root; empty when it names none.
std::string resolve(const fs::path& root, const fs::path& file, const std::string& name, bool quoted) {
    // The order of the candidates is the order of precedence: the first that exists as a regular
    // file wins, so a quoted name beside the including file hides one of the same name under the
    // root or tests/.
    std::vector<fs::path> candidates;
    if (quoted) candidates.push_back(file.parent_path() / name);
    candidates.push_back(fs::path(name));
    // "platform/<module>/Name.h" lives in the module's include/ or internal/ folder.
    static const std::regex platformHeader(R"(^platform/([^/]+)/[^/]+$)");
    std::smatch match;
    if (std::regex_match(name, match, platformHeader)) {
        // The whole name is appended, not just its last part: platform/reflect/Register.h becomes
        // platform/reflect/include/platform/reflect/Register.h.
        candidates.push_back(fs::path("platform") / match[1].str() / "include" / name);
        candidates.push_back(fs::path("platform") / match[1].str() / "internal" / name);
    }
    candidates.push_back(fs::path("tests") / name);
    for (const fs::path& candidate : candidates) {
        // Normalising gives each file one spelling: game/a/../b/B.h becomes game/b/B.h, which
        // folderOf can then group correctly. A path that still begins with .. has climbed out of
        // the root and is passed over.
        const fs::path normal = candidate.lexically_normal();
        if (!normal.empty() && *normal.begin() != ".." && fs::is_regular_file(root / normal))
            return normal.generic_string();
    }
    return {};
}

}  // namespace

std::vector<Include> ReadIncludes(const fs::path& root, const std::vector<std::string>& folders) {
    // The hash must be the first thing on the line apart from blanks, so an include mentioned
    // after // does not match. The first group keeps the opening mark, which tells quoted from
    // angled, and the second the name.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    for (const std::string& folder : folders) {
        // A listed folder may be absent, as in the small made-up trees of the tests; the directory
        // iterator would throw on it.
        if (!fs::is_directory(root / folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && isSource(entry.path()))
                files.push_back(entry.path().lexically_relative(root));
        // Directory iteration has no fixed order, so the files are sorted to make the resulting
        // list the same on each machine.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(root / file);
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::smatch match;
                if (!std::regex_search(text, match, directive)) continue;
                std::string target = resolve(root, file, match[2], match[1] == "\"");
                if (!target.empty()) includes.push_back({file.generic_string(), line, std::move(target)});
            }
        }
    }
    return includes;
}

std::vector<Include> UpwardIncludes(const std::vector<Include>& includes, const Layers& layers) {
    std::map<std::string, size_t> rank;
    for (size_t i = 0; i < layers.size(); ++i)
        for (const std::string& folder : layers[i]) rank[folder] = i;
    std::vector<Include> upward;
    for (const Include& include : includes) {
        const auto from = rank.find(topFolderOf(include.file));
        const auto to = rank.find(topFolderOf(include.target));
        // A top folder in no layer has no rank, and its includes are passed over. Equal ranks are
        // allowed, so tests may include tools when both share a layer.
        if (from != rank.end() && to != rank.end() && to->second > from->second) upward.push_back(include);
    }
    return upward;
}

std::vector<Cycle> FolderCycles(const std::vector<Include>& includes) {
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& include : includes) {
        const std::string from = folderOf(include.file);
        const std::string to = folderOf(include.target);
        // Creates an entry even for a folder that includes nothing; without it edges.at() in the
        // visit below would throw on reaching that folder.
        edges[to];
        if (from != to) edges[from].insert(to);
    }
    // Tarjan's strongly connected components: every component of more than one folder is a cycle.
    std::map<std::string, int> index;
    // The lowest visit number found so far from a folder through its targets, counting only
    // folders still on the stack.
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<Cycle> cycles;
    int visited = 0;
    const std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        index[folder] = low[folder] = visited++;
        stack.push_back(folder);
        onStack.insert(folder);
        for (const std::string& next : edges.at(folder)) {
            if (!index.count(next)) {
                visit(next);
                low[folder] = std::min(low[folder], low[next]);
            } else if (onStack.count(next)) {
                // A visited folder that has left the stack belongs to a finished component, so it
                // must not lower the value here.
                low[folder] = std::min(low[folder], index[next]);
            }
        }
        // Equal numbers mark the first folder visited in its component, with the other members
        // above it on the stack. If Tovi/Audio, Tovi/core and Tovi/util are numbered 0, 1 and 2
        // and util includes Audio, util's low becomes 0 and so does core's on return; both leave
        // here, and Audio pops all three.
        if (low[folder] != index[folder]) return;
        Cycle cycle;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            cycle.folders.push_back(member);
        } while (member != folder);
        if (cycle.folders.size() < 2) return;
        // The binary search below needs this order, and the final sort of the cycles compares
        // these lists.
        std::sort(cycle.folders.begin(), cycle.folders.end());
        const auto inCycle = [&](const std::string& file) {
            return std::binary_search(cycle.folders.begin(), cycle.folders.end(), folderOf(file));
        };
        // Keeps the includes that cross between two members; those inside one folder, or leading
        // out of the circle, do not help to break it.
        for (const Include& include : includes)
            if (inCycle(include.file) && inCycle(include.target) && folderOf(include.file) != folderOf(include.target))
                cycle.includes.push_back(include);
        cycles.push_back(std::move(cycle));
    };
    for (const auto& [folder, targets] : edges)
        if (!index.count(folder)) visit(folder);
    std::sort(cycles.begin(), cycles.end(), [](const Cycle& a, const Cycle& b) { return a.folders < b.folders; });
    return cycles;
}

std::string Describe(const Include& include) {
    return include.file + ":" + std::to_string(include.line) + " includes " + include.target;
}

}  // namespace includecheck
