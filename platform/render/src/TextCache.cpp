/*
 * Turns text into SDL textures and keeps them for as long as they are drawn. Get finds a label by
 * font, size, alignment and text, or renders and stores it. EndFrame drops labels not asked for
 * since its last call, so it must run once per frame, after the drawing. Fonts stay open until the
 * destructor.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {
namespace {

int wrappedAlign(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case HorizontalAlignment::Centre:
            return TTF_WRAPPED_ALIGN_CENTER;
        case HorizontalAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// The zero bytes keep fields apart: without them path "a1" at size 2 and path "a" at size 12 would
// share a key. Colour is left out because it is applied when drawing.
std::string labelKey(const TextStyle& style, std::string_view text) {
    std::string key = style.fontPath;
    key += '\0';
    key += std::to_string(style.pixelSize);
    key += '\0';
    key += static_cast<char>('0' + static_cast<int>(style.horizontal));
    key += '\0';
    key += text;
    return key;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("render: cannot start SDL_ttf: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, entry] : labels_) SDL_DestroyTexture(entry.label.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    // Fonts have to be closed before SDL_ttf shuts down.
    TTF_Quit();
}

TTF_Font* TextCache::font(const std::string& path, int pixelSize) {
    const auto key = std::make_pair(path, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (!opened) Log::Error("render: cannot open font " + path + ": " + TTF_GetError());
    // A failed open is stored as null too, so a missing font is logged once and not on each draw.
    fonts_.emplace(key, opened);
    return opened;
}

const TextCache::Label* TextCache::Get(const TextStyle& style, std::string_view text) {
    if (text.empty()) return nullptr;
    const std::string key = labelKey(style, text);
    if (auto found = labels_.find(key); found != labels_.end()) {
        found->second.used = true;
        return &found->second.label;
    }
    TTF_Font* face = font(style.fontPath, style.pixelSize);
    if (!face) return nullptr;
    // The alignment is state on the face, which labels of other alignments share, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(face, wrappedAlign(style.horizontal));
    // Wrap length 0 breaks lines at newlines only.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(face, std::string(text).c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) {
        Log::Error("render: cannot render text with " + style.fontPath + ": " + TTF_GetError());
        return nullptr;
    }
    Label label{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    // Failures are not cached, so the next Get tries again.
    if (!label.texture) return nullptr;
    SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    ++renders_;
    // The pointer leads into the cache and must not be kept past EndFrame, which may erase the
    // label.
    return &labels_.emplace(key, Entry{label}).first->second.label;
}

void TextCache::EndFrame() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (it->second.used) {
            // Cleared for the next frame, in which a Get has to set it again for the label to
            // survive.
            it->second.used = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.label.texture);
            it = labels_.erase(it);
        }
    }
}

}  // namespace platform
