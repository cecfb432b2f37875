#pragma once
// One renderer's copies of the textures it has drawn, made on first use and dropped once the
// texture itself is gone.
#include <memory>
#include <unordered_map>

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

private:
    struct Upload {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Upload> uploads_;
};

}  // namespace platform
