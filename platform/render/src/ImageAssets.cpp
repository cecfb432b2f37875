/*
 * Hands out one shared texture and one shared sprite per path, kept in process-wide maps. A plain
 * PNG costs only a 24-byte header read here and its pixels wait; any other file is decoded on the
 * spot or replaced by a placeholder. Sprites are built on these textures, and Want and TakeWanted
 * form a queue from code that expects to show an image to the code that decodes it.
 */
#include "ImageAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

#include "ImageFile.h"
#include "SpriteSettings.h"
#include "platform/core/RegularFile.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

struct Loaded {
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
    std::vector<std::shared_ptr<const Texture>> wanted;
};

Loaded& loaded() {
    static Loaded instance;
    return instance;
}

struct ImageSize {
    int width, height;
};

// A PNG's size from its signature and first chunk, which must be IHDR.
std::optional<ImageSize> pngSize(const std::string& path) {
    // Eight signature bytes, a four-byte chunk length, the type IHDR at offset 12, then width at
    // 16 and height at 20.
    std::array<unsigned char, 24> head{};
    int fd = -1;
    try {
        fd = OpenRegularFile(path);
    } catch (const RegularFileError&) {
        return std::nullopt;  // said when it is decoded at once
    }
    const ssize_t got = ::read(fd, head.data(), head.size());
    ::close(fd);
    // A file shorter than the header, or a failed read of -1, ends here.
    if (got != static_cast<ssize_t>(head.size())) return std::nullopt;
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head.data(), signature, sizeof signature) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // PNG numbers are big-endian: bytes 00 00 05 00 give 5 * 256 = 1280. The casts keep a high
    // first byte from overflowing a signed shift.
    const auto big = [&head](int at) {
        return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3];
    };
    const std::uint32_t width = big(16), height = big(20);
    // Sides of 1 to 32768 pass, so the casts to int cannot overflow; other sizes go to decodeNow.
    if (width == 0 || height == 0 || width > 1u << 15 || height > 1u << 15) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// Anything but a plain PNG is read at once, so that what cannot be read is said at load.
std::shared_ptr<const Texture> decodeNow(const std::string& path) {
    std::string error;
    if (SDL_Surface* rgba = LoadRgbaImageFile(path, error)) return std::make_shared<const Texture>(rgba, path);
    Log::Error("render: cannot load texture " + path + ": " + error);
    return Texture::Placeholder(path);
}

}  // namespace

std::shared_ptr<const Texture> ImageAssets::LoadTexture(const std::string& path) {
    // Once, on the main thread, before any decoding on other threads.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    Loaded& all = loaded();
    if (auto found = all.textures.find(path); found != all.textures.end()) return found->second;
    const std::optional<ImageSize> size = pngReady ? pngSize(path) : std::nullopt;
    // A placeholder is cached as well, so a broken file logs its error once rather than on every
    // load.
    if (!size) return all.textures.emplace(path, decodeNow(path)).first->second;
    return all.textures.emplace(path, std::make_shared<const Texture>(path, size->width, size->height))
        .first->second;
}

std::shared_ptr<const Sprite> ImageAssets::LoadSprite(const std::string& pngPath) {
    Loaded& all = loaded();
    if (auto found = all.sprites.find(pngPath); found != all.sprites.end()) return found->second;
    const SpriteSettings settings = SpriteSettings::Read(SpriteSettings::SidecarPath(pngPath));
    auto sprite = std::make_shared<Sprite>(LoadTexture(pngPath), settings.pixelsPerUnit, settings.pivot);
    sprite->border(settings.border);
    return all.sprites.emplace(pngPath, std::move(sprite)).first->second;
}

void ImageAssets::Clear() {
    Loaded& all = loaded();
    all.textures.clear();
    all.sprites.clear();
    all.wanted.clear();
}

void ImageAssets::Want(const std::shared_ptr<const Texture>& texture) {
    // TakeWanted leaves the flag set, so asking again later does not queue the texture twice.
    if (!texture || std::exchange(texture->wanted_, true)) return;
    loaded().wanted.push_back(texture);
}

std::vector<std::shared_ptr<const Texture>> ImageAssets::TakeWanted() {
    std::vector<std::shared_ptr<const Texture>> taken = std::exchange(loaded().wanted, {});
    // Something may have drawn or decoded a texture since it was asked for.
    std::erase_if(taken, [](const auto& texture) { return texture->decoded(); });
    return taken;
}

}  // namespace platform
