#pragma once
// An image as 8-bit RGBA pixels. Its size is known from the file's header alone; the pixels are
// decoded the first time they are needed (drawn, or decoded ahead because a screen about to be
// drawn shows it), so loading a scene costs no decoding and a run that draws nothing decodes
// nothing. Any renderer uploads it on first draw; an image read from a file then lets go of its
// pixels, which the renderer keeps, and decodes them again should another renderer ask.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

struct SDL_Surface;

namespace platform {

class Texture {
public:
    static constexpr int placeholderSize = 64;

    // Takes ownership of `pixels`, which must be SDL_PIXELFORMAT_RGBA32.
    Texture(SDL_Surface* pixels, std::string path);
    // The image file at `path`, `width` by `height` pixels by its header, decoded when needed.
    Texture(std::string path, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Opaque magenta, standing in for an image that could not be read.
    static std::shared_ptr<Texture> Placeholder(std::string path);

    // Decodes the file when its pixels are not in memory, from any thread (a second caller waits
    // for the first); a file that turns out broken decodes to magenta of its size, with one error
    // line. The surface is the caller's to use until it lets go of the pixels.
    SDL_Surface* pixels() const;
    // Decodes without logging, for a thread other than the main one, unless it was decoded
    // before; a broken file's line is written by the next pixels().
    void Decode() const;
    // Decoded at least once.
    bool decoded() const;
    // Frees the pixels of an image read from a file without fault (a renderer has its copy).
    void ReleasePixels() const;
    int width() const { return width_; }
    int height() const { return height_; }
    // The file it came from.
    const std::string& path() const { return path_; }

private:
    // With the mutex held.
    void decode() const;

    std::string path_;
    int width_;
    int height_;
    bool fromFile_ = false;
    mutable std::mutex mutex_;
    mutable std::atomic<bool> decoded_{false};
    mutable bool intact_ = false;  // decoded from the file without fault, so it can be again
    mutable SDL_Surface* pixels_ = nullptr;
    mutable std::string error_;  // why decoding failed, until it is logged
    friend class ImageAssets;
    mutable bool wanted_ = false;  // asked for ahead of its first draw once (main thread only)
};

}  // namespace platform
