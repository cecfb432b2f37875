/*
 * Draws text into textures and keeps them between frames, so that unchanged text is not rendered
 * again. Get looks a label up by a key built from style and text; on a miss it picks the main or
 * fallback font, renders a surface by the style's fit mode and uploads it. EndFrame then destroys
 * the labels not marked as used since the previous call, so it belongs once at the end of a frame.
 * Opened fonts are kept by path and size until the cache is destroyed.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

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

// The zero bytes keep neighbouring fields from running together, so a path ending in a digit
// cannot be confused with the size after it.
std::string labelKey(const TextStyle& style, std::string_view text) {
    std::string key = style.fontPath;
    key += '\0';
    key += std::to_string(style.pixelSize);
    key += '\0';
    key += static_cast<char>('0' + static_cast<int>(style.horizontal));
    key += static_cast<char>('0' + static_cast<int>(style.fit));
    // Overflow ignores the box, so the same text in boxes of different sizes shares one label.
    if (style.fit != TextFit::Overflow) key += std::to_string(style.boxWidth) + 'x' + std::to_string(style.boxHeight);
    key += '\0';
    key += text;
    return key;
}

// The code points of UTF-8 text; a broken sequence counts as one U+FFFD.
std::vector<Uint32> codePoints(std::string_view text) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits give the sequence's length: 0xE2 >> 4 is 14, so three bytes. A stray
        // continuation byte such as 0x80 matches no pattern and gives 0.
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits, then each further byte adds six. For E2 80 A6: 0xE2 &
        // 0x0F is 2, then 0x80, then 0x2026, the ellipsis.
        Uint32 point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(point);
        i += static_cast<size_t>(length);
    }
    return out;
}

// Control characters, such as the newline that breaks a line, need no glyph and are passed over.
bool drawsAll(TTF_Font* face, std::string_view text) {
    for (const Uint32 point : codePoints(text))
        if (point >= 0x20 && !TTF_GlyphIsProvided32(face, point)) return false;
    return true;
}

// A failed measurement gives 0, which shortened takes as text that fits.
int widthOf(TTF_Font* face, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 ? w : 0;
}

// The longest start of one line of `text` that fits `width` pixels with "…" after it.
std::string shortened(TTF_Font* face, std::string text, int width) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    // A width of zero or less means no limit; the text still comes back on one line.
    if (width <= 0 || widthOf(face, text) <= width) return text;
    static const std::string ellipsis = "\xE2\x80\xA6";
    // Where each character starts: the text is cut only between characters.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    // starts[n] is the byte length of the first n characters. The whole text is known not to fit,
    // so with five characters the search begins at four. Zero is never measured: in a box too
    // narrow for anything, the ellipsis alone comes back.
    size_t low = 0, high = starts.size() - 1;  // starts[low] fits; past starts[high] does not
    while (low < high) {
        // Rounded up so that the range always narrows: with low 0 and high 1, rounding down would
        // test 0 again without end.
        const size_t middle = (low + high + 1) / 2;
        if (widthOf(face, text.substr(0, starts[middle]) + ellipsis) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    std::string kept = text.substr(0, starts[low]);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + ellipsis;
}

}  // namespace

// The caller owns the surface and must free it; null means that the font or the rendering failed.
SDL_Surface* TextCache::render(const TextStyle& style, bool fallback, std::string_view text) {
    const std::string& path = fallback ? style.fallbackPath : style.fontPath;
    const SDL_Color white{255, 255, 255, 255};
    // Alignment is stored in the face, which other styles share through the font cache, so it is
    // set before each rendering. A width of 0 breaks lines at newlines only.
    const auto wrapped = [&](TTF_Font* face, const std::string& lines, int width) {
        TTF_SetFontWrappedAlign(face, wrappedAlign(style.horizontal));
        return TTF_RenderUTF8_Blended_Wrapped(face, lines.c_str(), white, static_cast<Uint32>(std::max(0, width)));
    };
    TTF_Font* face = font(path, style.pixelSize);
    if (!face) return nullptr;
    switch (style.fit) {
        case TextFit::Overflow:
            return wrapped(face, std::string(text), 0);
        case TextFit::Wrap:
            return wrapped(face, std::string(text), style.boxWidth);
        case TextFit::Ellipsis:
            return wrapped(face, shortened(face, std::string(text), style.boxWidth), 0);
        case TextFit::Shrink:
            break;
    }
    // A tenth smaller at a time, down to a third of the size asked for.
    for (int size = style.pixelSize;; size = std::max(1, size * 9 / 10)) {
        TTF_Font* sized = font(path, size);
        SDL_Surface* surface = sized ? wrapped(sized, std::string(text), style.boxWidth) : nullptr;
        // From 30 the sizes run 30, 27, 24, 21, 18, 16, 14, 12, 10, and 10 is returned even if it
        // overflows the box. The test for 1 ends small sizes: 2 goes to 1, which is still over a
        // third of 2 and could shrink no further.
        const bool last = size * 3 <= style.pixelSize || size == 1;
        if (!surface || last || (surface->w <= style.boxWidth && surface->h <= style.boxHeight)) return surface;
        SDL_FreeSurface(surface);
    }
}

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("render: cannot start SDL_ttf: ") + TTF_GetError());
}

// Fonts must be closed before SDL_ttf shuts down, and the renderer must still exist, since
// destroying it frees its textures.
TextCache::~TextCache() {
    for (auto& [key, entry] : labels_) SDL_DestroyTexture(entry.label.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextCache::font(const std::string& path, int pixelSize) {
    const auto key = std::make_pair(path, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (!opened) Log::Error("render: cannot open font " + path + ": " + TTF_GetError());
    // A failed open is stored as null as well, so a missing font is logged once and not tried
    // again.
    fonts_.emplace(key, opened);
    return opened;
}

// The label belongs to the cache, and its pointer is good no longer than until the EndFrame that
// drops it. A failure stores no label, so the next call tries again.
const TextCache::Label* TextCache::Get(const TextStyle& style, std::string_view text) {
    if (text.empty()) return nullptr;
    const std::string key = labelKey(style, text);
    if (auto found = labels_.find(key); found != labels_.end()) {
        found->second.used = true;
        return &found->second.label;
    }
    TTF_Font* face = font(style.fontPath, style.pixelSize);
    if (!face) return nullptr;
    // One missing glyph moves the whole text to the fallback font, so a label never mixes two. If
    // the fallback cannot be opened, the main font draws what it can.
    const bool fallback = !style.fallbackPath.empty() && !drawsAll(face, text) &&
                          font(style.fallbackPath, style.pixelSize);
    SDL_Surface* surface = render(style, fallback, text);
    if (!surface) {
        Log::Error("render: cannot render text with " + style.fontPath + ": " + TTF_GetError());
        return nullptr;
    }
    Label label{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!label.texture) return nullptr;
    SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    ++renders_;
    return &labels_.emplace(key, Entry{label}).first->second.label;
}

void TextCache::EndFrame() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.label.texture);
            it = labels_.erase(it);
        }
    }
}

}  // namespace platform
