/*
 * Loads textures and sprites by path and keeps each in a process-wide map, so repeated requests
 * for a path share one object until the maps are cleared. A sprite request reads its settings,
 * then gets its image through the texture cache, so sprite and texture requests for one path share
 * the same pixels. A path that fails to decode is cached too, as its placeholder.
 */
#include "platform/render/ImageAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/render/SpriteSettings.h"

namespace platform {
namespace {

std::unordered_map<std::string, std::shared_ptr<const Texture>>& textures() {
    static std::unordered_map<std::string, std::shared_ptr<const Texture>> loaded;
    return loaded;
}

std::unordered_map<std::string, std::shared_ptr<const Sprite>>& sprites() {
    static std::unordered_map<std::string, std::shared_ptr<const Sprite>> loaded;
    return loaded;
}

std::shared_ptr<const Texture> decode(const std::string& path) {
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (pngReady) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            // The conversion makes a separate surface, so the loaded one is freed whether or not
            // it succeeded; the Texture then owns the copy.
            SDL_FreeSurface(loaded);
            if (rgba) return std::make_shared<const Texture>(rgba, path);
        }
    }
    Log::Error("render: cannot load texture " + path + ": " + IMG_GetError());
    return Texture::Placeholder(path);
}

}  // namespace

std::shared_ptr<const Texture> ImageAssets::LoadTexture(const std::string& path) {
    auto& loaded = textures();
    if (auto found = loaded.find(path); found != loaded.end()) return found->second;
    return loaded.emplace(path, decode(path)).first->second;
}

std::shared_ptr<const Sprite> ImageAssets::LoadSprite(const std::string& pngPath) {
    auto& loaded = sprites();
    if (auto found = loaded.find(pngPath); found != loaded.end()) return found->second;
    const SpriteSettings settings = SpriteSettings::Read(SpriteSettings::SidecarPath(pngPath));
    auto sprite = std::make_shared<Sprite>(LoadTexture(pngPath), settings.pixelsPerUnit, settings.pivot);
    sprite->border(settings.border);
    return loaded.emplace(pngPath, std::move(sprite)).first->second;
}

// Textures and sprites still held elsewhere live on; a later load of the same path builds a new
// object.
void ImageAssets::Clear() {
    textures().clear();
    sprites().clear();
}

}  // namespace platform
