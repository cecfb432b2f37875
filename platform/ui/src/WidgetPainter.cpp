#include "WidgetPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <memory>
#include <utility>

#include "platform/core/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/RemoteFiles.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectLayout.h"

namespace platform {
namespace {

// A white pixel stands in for images without a sprite, so that colour and fills take one path.
const Sprite& plainSprite() {
    // Built on the first call and reused by later ones.
    static const auto sprite = [] {
        SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
        return std::make_shared<const Sprite>(std::make_shared<const Texture>(pixel, "plain"));
    }();
    return *sprite;
}

// Screen points count up from the bottom, target pixels down from the top.
Affine2D screenToPixels() {
    // On a screen 720 high, y = 20 becomes -20 + 720 = 700.
    return {1, 0, 0, -1, 0, static_cast<float>(Screen::height())};
}

FillMethod renderFill(ImageFill fill) {
    switch (fill) {
        case ImageFill::None:
            return FillMethod::None;
        case ImageFill::Horizontal:
            return FillMethod::Horizontal;
        case ImageFill::Radial:
            return FillMethod::Radial360;
    }
    return FillMethod::None;
}

// The render module fills from the left and sweeps from the top; other origins turn the image's
// unit square ((0, 0) top left) before it is placed, and the picture turns with it.
Affine2D originTurn(ImageFill fill, int origin) {
    // Maps x to 1 - x, so a fill growing from the left of the square grows from the right of the
    // picture.
    if (fill == ImageFill::Horizontal && origin == 1) return {-1, 0, 0, 1, 1, 0};
    Affine2D turn;
    if (fill == ImageFill::Radial) {
        // Sends (x, y) to (1 - y, x): the top edge lands on the right, so one turn starts the
        // sweep there.
        const Affine2D quarter{0, 1, -1, 0, 1, 0};
        // The double remainder keeps negative origins in range: -1 gives 3 turns, 5 gives 1.
        for (int i = 0; i < ((origin % 4) + 4) % 4; ++i) turn = turn * quarter;
    }
    return turn;
}

// The font for the characters the game's own fonts lack (Chinese, Japanese, Korean): one the
// content ships (the web build ships a cut of the first below), else the system's from Debian's
// fonts-wqy-microhei (which draws Latin, Greek and Cyrillic too, so a title of mixed scripts
// reads whole in it), fonts-noto-cjk or fonts-droid-fallback; none when none is there.
const std::string& fallbackFont() {
    static std::filesystem::path content;
    static std::string found;
    static bool looked = false;
    // A browser page fetches the content's fallback font once the first scenes are up: until it
    // is there, texts that need it wait for it.
    static const std::string none;
    static bool atHand = false;
    if (!atHand && !(atHand = RemoteFiles::Missing({"fonts/fallback.ttf"}).empty())) {
        static const std::shared_ptr<const FileFetch> fetch = RemoteFiles::Fetch({"fonts/fallback.ttf"});
        looked = false;
        return none;
    }
    if (looked && content == Resources::contentDirectory()) return found;
    looked = true;
    content = Resources::contentDirectory();
    found.clear();
    const std::filesystem::path candidates[] = {
        Resources::Path("fonts/fallback.ttf"),
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    };
    std::error_code ignored;
    for (const auto& candidate : candidates)
        if (std::filesystem::is_regular_file(candidate, ignored)) {
            found = candidate.string();
            break;
        }
    return found;
}

HorizontalAlignment horizontal(TextAnchor anchor) {
    static constexpr HorizontalAlignment columns[] = {HorizontalAlignment::Left, HorizontalAlignment::Centre,
                                                      HorizontalAlignment::Right};
    // Anchors count row by row: 5 is column 5 % 3 = 2, right, and row 5 / 3 = 1, middle. The clamp
    // keeps other values inside the table.
    return columns[std::clamp(static_cast<int>(anchor), 0, 8) % 3];
}

VerticalAlignment vertical(TextAnchor anchor) {
    static constexpr VerticalAlignment rows[] = {VerticalAlignment::Top, VerticalAlignment::Middle,
                                                 VerticalAlignment::Bottom};
    return rows[std::clamp(static_cast<int>(anchor), 0, 8) / 3];
}

}  // namespace

void WidgetPainter::DrawImage(const ImageLook& look, const Rect& rect, const Affine2D& localToScreen) {
    // A border is ignored once a fill is set; the whole sprite is stretched then.
    if (look.sprite && !look.sprite->border().empty() && look.fill == ImageFill::None) {
        drawSliced(look, rect, localToScreen);
        return;
    }
    // The negative height puts the square's top left, (0, 0), at the rectangle's upper edge.
    const Affine2D unitToLocal{rect.width, 0, 0, -rect.height, rect.x, rect.y + rect.height};
    // Read from right to left: turn the square, stretch it over the rectangle, go to the screen,
    // then to pixels.
    const Affine2D unitToPixels =
        screenToPixels() * localToScreen * unitToLocal * originTurn(look.fill, look.fillOrigin);
    const ImageStyle style{.tint = look.color, .fill = renderFill(look.fill), .fillAmount = look.fillAmount};
    renderer_.DrawImage(look.sprite ? *look.sprite : plainSprite(), unitToPixels, style);
}

// Nine pieces: the border keeps its size (a sprite pixel is a canvas unit at 100 pixels per unit,
// shrunk where the rectangle is smaller than the two borders), the rest stretches.
void WidgetPainter::drawSliced(const ImageLook& look, const Rect& rect, const Affine2D& localToScreen) {
    const Sprite& sprite = *look.sprite;
    const SpriteBorder border = sprite.border();
    const TextureRegion region = sprite.rect();
    const float unit = Sprite::defaultPixelsPerUnit / sprite.pixelsPerUnit();
    // Borders of 30 and 10 in a room of 20 shrink by 0.5 to 15 and 5, keeping their proportion.
    // The test for a sum above 0 avoids dividing by zero.
    const auto fit = [unit](int first, int second, float room) {
        const float a = static_cast<float>(first) * unit;
        const float b = static_cast<float>(second) * unit;
        const float shrink = a + b > room && a + b > 0 ? room / (a + b) : 1;
        return std::pair{a * shrink, b * shrink};
    };
    const auto [left, right] = fit(border.left, border.right, rect.width);
    const auto [bottom, top] = fit(border.bottom, border.top, rect.height);
    const float xs[] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    // From top to bottom, so that row indices match vs, which counts texture rows downwards.
    const float ys[] = {rect.y + rect.height, rect.y + rect.height - top, rect.y + bottom, rect.y};
    const int us[] = {region.x, region.x + border.left, region.x + region.width - border.right,
                      region.x + region.width};
    const int vs[] = {region.y, region.y + border.top, region.y + region.height - border.bottom,
                      region.y + region.height};
    const Affine2D localToPixels = screenToPixels() * localToScreen;
    // An upright image has its seams on whole pixels, so that neighbouring pieces neither leave
    // a gap nor overlap.
    const bool upright = localToPixels.b == 0 && localToPixels.c == 0;
    const auto unitToPixels = [&](int column, int row) {
        if (!upright)
            return localToPixels *
                   Affine2D{xs[column + 1] - xs[column], 0, 0, ys[row + 1] - ys[row], xs[column], ys[row]};
        // Both neighbours round the same edge value: 10.6 becomes 11 as one's right and the next
        // one's left.
        const float left = std::round(localToPixels.a * xs[column] + localToPixels.tx);
        const float right = std::round(localToPixels.a * xs[column + 1] + localToPixels.tx);
        const float top = std::round(localToPixels.d * ys[row] + localToPixels.ty);
        const float bottom = std::round(localToPixels.d * ys[row + 1] + localToPixels.ty);
        return Affine2D{right - left, 0, 0, bottom - top, left, top};
    };
    const ImageStyle style{.tint = look.color};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const TextureRegion piece{us[column], vs[row], us[column + 1] - us[column],
                                      vs[row + 1] - vs[row]};
            // A missing border or a middle squeezed out leaves an empty piece; ys fall, hence
            // their reversed test.
            if (xs[column + 1] <= xs[column] || ys[row] <= ys[row + 1] || piece.width <= 0 ||
                piece.height <= 0)
                continue;
            const Sprite cut(sprite.texture(), piece, sprite.pixelsPerUnit(), sprite.pivot());
            renderer_.DrawImage(cut, unitToPixels(column, row), style);
        }
}

void WidgetPainter::DrawText(const TextLook& look, std::string_view text, const Rect& rect,
                             const Affine2D& localToScreen) {
    const Rect bounds = MappedBounds(rect, screenToPixels() * localToScreen);
    const float pixelsPerUnit = std::hypot(localToScreen.c, localToScreen.d);
    const TextStyle style{
        .fontPath = Resources::Path(look.font).string(),
        .fallbackPath = fallbackFont(),
        .pixelSize = std::max(1, static_cast<int>(std::lround(look.fontSize * pixelsPerUnit))),
        .color = look.color,
        .horizontal = horizontal(look.alignment),
        .vertical = vertical(look.alignment),
        .fit = static_cast<TextFit>(look.overflow),
        .boxWidth = static_cast<int>(std::floor(bounds.width)),
        .boxHeight = static_cast<int>(std::floor(bounds.height))};
    renderer_.DrawText(text, {bounds.x, bounds.y, bounds.width, bounds.height}, style);
}

}  // namespace platform
