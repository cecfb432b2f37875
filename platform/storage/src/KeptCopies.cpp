/*
 * Numbers the kept copies and frees a name for the next one. MakeRoomForCopy takes the lowest
 * unused name, or drops the second copy and shifts the later ones down when none is left; placing
 * the new file there is the caller's task.
 */
#include "platform/storage/KeptCopies.h"

#include <vector>

namespace platform {
namespace {

bool taken(const std::filesystem::path& name) {
    std::error_code error;
    // Looks at the name itself, not through a link, so a dangling link still counts as taken.
    return std::filesystem::exists(std::filesystem::symlink_status(name, error));
}

std::filesystem::path withSuffix(const std::filesystem::path& name, const char* suffix) {
    return name.string() + suffix;
}

}  // namespace

std::filesystem::path KeptCopyName(const std::filesystem::path& first, int number) {
    return number == 1 ? first : std::filesystem::path(first.string() + "." + std::to_string(number));
}

KeptCopy MakeRoomForCopy(const std::filesystem::path& first, int most,
                         std::initializer_list<const char*> companions) {
    // The empty suffix stands for the copy itself, so it and its companions go through the same
    // loops.
    std::vector<const char*> suffixes{""};
    suffixes.insert(suffixes.end(), companions.begin(), companions.end());
    for (int number = 1; number <= most; ++number) {
        const std::filesystem::path name = KeptCopyName(first, number);
        if (taken(name)) continue;
        // A companion left under a free name belongs to no copy.
        for (const char* suffix : companions) std::filesystem::remove(withSuffix(name, suffix));
        return {name, {}};
    }
    // With a single name there is no later copy to give up, so the first is replaced and is both
    // names in the result.
    if (most < 2) {
        for (const char* suffix : suffixes) std::filesystem::remove(withSuffix(first, suffix));
        return {first, first};
    }
    const std::filesystem::path dropped = KeptCopyName(first, 2);
    for (const char* suffix : suffixes) std::filesystem::remove(withSuffix(dropped, suffix));
    // Must run upwards, as each move fills the name just vacated. With most at 5, .2 is dropped,
    // .3 becomes .2, .4 becomes .3 and .5 becomes .4, which leaves .5 free.
    for (int number = 3; number <= most; ++number)
        for (const char* suffix : suffixes) {
            const std::filesystem::path from = withSuffix(KeptCopyName(first, number), suffix);
            // A copy need not have every companion.
            if (taken(from)) std::filesystem::rename(from, withSuffix(KeptCopyName(first, number - 1), suffix));
        }
    return {KeptCopyName(first, most), dropped};
}

std::string DroppedCopyNote(const KeptCopy& kept) {
    if (kept.dropped.empty()) return {};
    return "; to make room, the copy kept as " + kept.dropped.string() + " before was dropped";
}

}  // namespace platform
