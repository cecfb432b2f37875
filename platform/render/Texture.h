#pragma once
// A decoded image, kept in memory as 8-bit RGBA. Any renderer uploads it on first draw, so
// sprites load (for scenes, tests, tools) whether or not something draws them.
#include <memory>
#include <string>

struct SDL_Surface;

namespace platform {

class Texture {
public:
    static constexpr int placeholderSize = 64;

    // Takes ownership of `pixels`, which must be SDL_PIXELFORMAT_RGBA32.
    Texture(SDL_Surface* pixels, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Opaque magenta, standing in for an image that could not be read.
    static std::shared_ptr<Texture> Placeholder(std::string path);

    SDL_Surface* pixels() const { return pixels_; }
    int width() const;
    int height() const;
    // The file it came from.
    const std::string& path() const { return path_; }

private:
    SDL_Surface* pixels_;
    std::string path_;
};

}  // namespace platform
