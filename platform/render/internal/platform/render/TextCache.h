#pragma once
// Labels rendered to textures once and kept while they are drawn: the same text in the same font
// and size each frame costs one lookup. A label not drawn during a frame is dropped at its end.
// Fonts are opened once per file and size; a missing font is one error line naming the file.
// A text with a character its font lacks is drawn wholly in the style's fallback font.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/render/TextStyle.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class TextCache {
public:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // White text, to be tinted when drawn; nullptr for empty text or a font that cannot be opened.
    const Label* Get(const TextStyle& style, std::string_view text);
    void EndFrame();
    // How many labels have been rendered from scratch so far.
    std::size_t renders() const { return renders_; }

private:
    struct Entry {
        Label label;
        bool used = true;
    };
    TTF_Font* font(const std::string& path, int pixelSize);
    // The text in the style's font, or its fallback, laid out as its fit says.
    SDL_Surface* render(const TextStyle& style, bool fallback, std::string_view text);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> labels_;
    std::size_t renders_ = 0;
};

}  // namespace platform
