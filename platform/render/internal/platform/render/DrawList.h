#pragma once
// One frame's drawing kept as a list of what was asked, so that a frame can be compared with the
// last one shown before anything of it is drawn: a still screen is then not drawn again.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/ImageStyle.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"

namespace platform {

class Texture;

struct DrawCommand {
    enum class Kind { Clear, Image, FillRect, DrawRect, Line, Text };
    Kind kind = Kind::Clear;
    Color color{};
    // An image: its texture (held, so that an address is never another texture's) and region,
    // mapped from the unit square to pixels.
    std::shared_ptr<const Texture> texture;
    TextureRegion region;
    Affine2D unitToPixels;
    ImageStyle style;
    ScreenRect rect;
    Vec2 from, to;
    std::string text;
    TextStyle textStyle;
    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace platform
