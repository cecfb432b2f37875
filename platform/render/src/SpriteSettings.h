#pragma once
// How a sprite's PNG is cut into world units: its pixels per unit, pivot and the border that an
// interface image keeps unstretched, read from an optional JSON file beside it,
// {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [left, bottom, right, top]}.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

struct SpriteSettings {
    float pixelsPerUnit = Sprite::defaultPixelsPerUnit;
    Vec2 pivot = Sprite::defaultPivot;
    SpriteBorder border;

    // "x.png" is described by "x.json".
    static std::string SidecarPath(const std::string& pngPath);
    // Defaults when the file is absent; a broken file gives one error line naming it, and defaults.
    static SpriteSettings Read(const std::string& sidecarPath);
};

}  // namespace platform
