#pragma once
// Images that are about to be drawn though nothing draws them yet, such as a flip-book's coming
// frames: a window's renderer decodes and uploads them ahead, a little each frame, so that the
// frame that first shows one waits for neither. Without a window nothing more happens.
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

class ImagesAhead {
public:
    // From the main thread; a sprite asked for before, or null, costs nothing.
    static void Want(const std::shared_ptr<const Sprite>& sprite);
    static void Want(const std::vector<std::shared_ptr<const Sprite>>& sprites);
};

}  // namespace platform
