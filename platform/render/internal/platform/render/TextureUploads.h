#pragma once
// One renderer's copies of the textures it has drawn, dropped once the texture itself is gone.
// Textures handed to Ahead are uploaded before their first draw, once decoded, a slice of rows
// at a time within a byte budget a frame, so that a panel shown for the first time draws from
// what is already there; the rest are uploaded (or finished) when first drawn. An image read
// from a file lets go of its decoded pixels once its copy is whole.
#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Texture;

class TextureUploads {
public:
    explicit TextureUploads(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureUploads();
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    // nullptr when the upload fails.
    [[nodiscard]] SDL_Texture* Get(const std::shared_ptr<const Texture>& texture);
    void DropUnused();

    // To be uploaded ahead of their first draw once decoded.
    void Ahead(const std::vector<std::shared_ptr<const Texture>>& textures);
    // Uploads rows of the decoded textures waiting to be, in order, until `bytes` have gone (at
    // least one slice when any waits); those not decoded yet wait for a later frame.
    void UploadAhead(std::size_t bytes);
    // Decoded textures waiting for their upload ahead, or partly uploaded.
    std::size_t waitingAhead() const;
    // The pixels of the textures handed to Ahead that are not uploaded yet, decoded or not.
    std::size_t bytesAhead() const;
    // Textures uploaded, or finished, when first drawn rather than ahead.
    std::size_t uploadsAtDraw() const { return uploadsAtDraw_; }

private:
    struct Upload {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        int rows = 0;  // uploaded so far, from the top
    };

    // The entry of `texture`, made when there is none; nullptr when the renderer refuses it.
    Upload* entry(const std::shared_ptr<const Texture>& texture);
    // Uploads up to `rows` more rows, all when 0; true once the copy is whole.
    bool upload(Upload& upload, const Texture& texture, int rows);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::deque<std::weak_ptr<const Texture>> ahead_;
    std::size_t uploadsAtDraw_ = 0;
};

}  // namespace platform
