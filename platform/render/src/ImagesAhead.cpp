/*
 * Passes the textures of sprites on to the ImageAssets queue of images to decode ahead, skipping
 * null sprites.
 */
#include "platform/render/ImagesAhead.h"

#include "ImageAssets.h"

namespace platform {

void ImagesAhead::Want(const std::shared_ptr<const Sprite>& sprite) {
    if (sprite) ImageAssets::Want(sprite->texture());
}

void ImagesAhead::Want(const std::vector<std::shared_ptr<const Sprite>>& sprites) {
    for (const auto& sprite : sprites) Want(sprite);
}

}  // namespace platform
