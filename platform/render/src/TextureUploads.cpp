/*
 * Keeps one renderer copy of each texture and fills it in bands of rows, so that a large image can
 * be spread over several frames. Ahead lists textures expected soon, and UploadAhead sends their
 * rows within a byte budget. Get completes at once whatever is still lacking when a texture is
 * drawn. Copies are keyed by address but hold weak references, so they do not keep a texture
 * alive; DropUnused destroys the copies whose texture is gone.
 */
#include "platform/render/TextureUploads.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace platform {

// Must run while the renderer exists, as destroying a renderer frees its textures too.
TextureUploads::~TextureUploads() {
    for (auto& [key, upload] : uploads_) SDL_DestroyTexture(upload.texture);
}

// Gives the texture's copy, making one without pixels if there is none; null when the renderer
// refuses. The copy may still lack rows, so callers compare rows with the height before using it.
TextureUploads::Upload* TextureUploads::entry(const std::shared_ptr<const Texture>& texture) {
    auto found = uploads_.find(texture.get());
    // A dead entry at the same address belongs to an earlier texture that reused the memory.
    if (found != uploads_.end() && found->second.source.lock() == texture) return &found->second;
    if (found != uploads_.end()) {
        SDL_DestroyTexture(found->second.texture);
        uploads_.erase(found);
    }
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture->width(), texture->height());
    if (!made) {
        Log::Error("render: cannot upload texture " + texture->path() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    const auto [placed, fresh] = uploads_.emplace(texture.get(), Upload{texture, made});
    PLATFORM_ASSERT(fresh, "a texture has one copy in a renderer");
    return &placed->second;
}

// Returns true once the copy is whole. False means either that rows remain or that the renderer
// refused; in the second case upload.rows is unchanged, which is how UploadAhead tells them apart.
bool TextureUploads::upload(Upload& upload, const Texture& texture, int rows) {
    PLATFORM_ASSERT(upload.source.lock().get() == &texture, "a copy takes the rows of its own texture");
    PLATFORM_ASSERT(upload.rows < texture.height(), "rows go only to a copy that is not whole yet");
    SDL_Surface* pixels = texture.pixels();
    const int left = texture.height() - upload.rows;
    // Zero rows means all that are left. A height of 256 taken 100 at a time goes up as 100, 100
    // and 56.
    const int count = rows > 0 ? std::min(rows, left) : left;
    const SDL_Rect band{0, upload.rows, texture.width(), count};
    if (SDL_UpdateTexture(upload.texture, &band,
                          static_cast<const Uint8*>(pixels->pixels) + upload.rows * pixels->pitch,
                          pixels->pitch) != 0) {
        Log::Error("render: cannot upload texture " + texture.path() + ": " + SDL_GetError());
        return false;
    }
    upload.rows += count;
    if (upload.rows < texture.height()) return false;
    // Not before the last band: each band reads from these pixels, and releasing them earlier
    // would decode the file again for the next one.
    texture.ReleasePixels();
    return true;
}

SDL_Texture* TextureUploads::Get(const std::shared_ptr<const Texture>& texture) {
    Upload* found = entry(texture);
    if (!found) return nullptr;
    if (found->rows < texture->height()) {
        // Counts the draws that had to wait for an upload, which uploading ahead is there to
        // avoid.
        ++uploadsAtDraw_;
        if (!upload(*found, *texture, 0)) return nullptr;
    }
    return found->texture;
}

void TextureUploads::DropUnused() {
    std::erase_if(uploads_, [](const auto& entry) {
        if (!entry.second.source.expired()) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    for ([[maybe_unused]] const auto& [key, upload] : uploads_)
        PLATFORM_ASSERT(upload.source.lock().get() == key, "a copy is listed under its own texture");
}

void TextureUploads::Ahead(const std::vector<std::shared_ptr<const Texture>>& textures) {
    ahead_.insert(ahead_.end(), textures.begin(), textures.end());
}

// Sends at least one band when a decoded texture is waiting, even with a budget of 0. A texture
// left partly uploaded keeps its place and goes on from its next row in a later call.
void TextureUploads::UploadAhead(std::size_t bytes) {
    std::size_t spent = 0;
    for (auto it = ahead_.begin(); it != ahead_.end() && (spent == 0 || spent < bytes);) {
        const std::shared_ptr<const Texture> texture = it->lock();
        // Asking for its pixels now would decode it on this thread, so it is passed over and stays
        // listed.
        if (texture && !texture->decoded()) {
            ++it;
            continue;
        }
        Upload* found = texture ? entry(texture) : nullptr;
        // Nothing to send: the texture is gone, its copy could not be made, or a draw has already
        // completed it.
        if (!found || found->rows >= texture->height()) {
            it = ahead_.erase(it);
            continue;
        }
        const std::size_t rowBytes = static_cast<std::size_t>(texture->width()) * 4;
        // The rows that fit in what is left, but at least one, so the budget can be passed by part
        // of a row. At 256 pixels wide a row is 1024 bytes: a budget of 100000 sends 97 rows, then
        // one more for the remaining 672 bytes.
        const int rows =
            static_cast<int>(std::max<std::size_t>(1, (bytes - std::min(spent, bytes)) / rowBytes));
        const int before = found->rows;
        const bool whole = upload(*found, *texture, rows);
        spent += static_cast<std::size_t>(found->rows - before) * rowBytes;
        // A band the renderer refused is left to the first draw, which says so again.
        if (whole || found->rows == before) it = ahead_.erase(it);
    }
}

std::size_t TextureUploads::waitingAhead() const {
    return static_cast<std::size_t>(std::count_if(ahead_.begin(), ahead_.end(), [this](const auto& weak) {
        const std::shared_ptr<const Texture> texture = weak.lock();
        // Textures still being decoded are not counted here, though bytesAhead includes them.
        if (!texture || !texture->decoded()) return false;
        const auto found = uploads_.find(texture.get());
        return found == uploads_.end() || found->second.source.lock() != texture ||
               found->second.rows < texture->height();
    }));
}

std::size_t TextureUploads::bytesAhead() const {
    std::size_t bytes = 0;
    for (const auto& weak : ahead_) {
        const std::shared_ptr<const Texture> texture = weak.lock();
        if (!texture) continue;
        const auto found = uploads_.find(texture.get());
        // A copy left at this address by an earlier texture counts as no rows sent.
        const int rows = found != uploads_.end() && found->second.source.lock() == texture ? found->second.rows : 0;
        bytes += static_cast<std::size_t>(texture->height() - rows) * static_cast<std::size_t>(texture->width()) * 4;
    }
    return bytes;
}

}  // namespace platform
