/*
 * Keeps one SDL texture for each live Texture, keyed by address and made at the first Get. An
 * entry refers to its source weakly, so it does not keep the Texture alive; DropUnused destroys
 * the uploads whose source is gone.
 */
#include "platform/render/TextureUploads.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace platform {

// Must run while the renderer still exists, because SDL frees a renderer's textures together with
// it.
TextureUploads::~TextureUploads() {
    for (auto& [key, upload] : uploads_) SDL_DestroyTexture(upload.texture);
}

SDL_Texture* TextureUploads::Get(const std::shared_ptr<const Texture>& texture) {
    auto found = uploads_.find(texture.get());
    // A dead entry at the same address belongs to an earlier texture that reused the memory.
    if (found != uploads_.end() && found->second.source.lock() == texture) return found->second.texture;
    if (found != uploads_.end()) {
        SDL_DestroyTexture(found->second.texture);
        uploads_.erase(found);
    }
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer_, texture->pixels());
    if (!uploaded) {
        Log::Error("render: cannot upload texture " + texture->path() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    // Comes after a successful upload, so that a failed one leaves the pixels in place for the
    // next Get.
    texture->ReleasePixels();
    uploads_.emplace(texture.get(), Upload{texture, uploaded});
    return uploaded;
}

void TextureUploads::DropUnused() {
    std::erase_if(uploads_, [](const auto& entry) {
        if (!entry.second.source.expired()) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace platform
