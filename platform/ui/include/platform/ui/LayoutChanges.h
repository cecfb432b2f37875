#pragma once
// Counts the changes that can move or change what the interface shows: rectangles, texts and
// images, widgets, rectangles and canvases coming and going, canvas settings. The interface is
// laid out again only when this count, the hierarchy, the screen or a canvas's camera changed
// since it was last laid out.
#include <cstdint>

namespace platform {

class LayoutChanges {
public:
    static std::uint64_t count() { return count_; }
    static void Note() { ++count_; }

private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace platform
