#pragma once
// Textures and sprites from PNG files, once per path for the whole process. Loading one reads
// only its header (and the sprite's JSON settings); its pixels are decoded when first drawn, or
// ahead when asked for. A
// file that cannot be read gives one error line naming it and a magenta placeholder, so the
// gap shows.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace platform {

class ImageAssets {
public:
    static std::shared_ptr<const Texture> LoadTexture(const std::string& path);
    // The whole PNG as a sprite, cut by the JSON settings beside it when there are any.
    static std::shared_ptr<const Sprite> LoadSprite(const std::string& pngPath);
    // Forgets every image (tests start each case afresh); what is still held stays valid.
    static void Clear();
    // Asks for the texture to be decoded and uploaded ahead of its first draw (once; from the
    // main thread): a scene about to show it, a flip-book about to play it.
    static void Want(const std::shared_ptr<const Texture>& texture);
    // The textures asked for since the last call and not decoded yet.
    static std::vector<std::shared_ptr<const Texture>> TakeWanted();
};

}  // namespace platform
