#pragma once
// What a widget asks to be drawn as: an image (a sprite or plain colour, maybe partly filled) or
// a label.
#include <string>

#include "platform/core/Math.h"

namespace platform {

class Sprite;

enum class ImageFill {
    None = 0,
    // Grows from one side across the image.
    Horizontal = 1,
    // Sweeps clockwise around the image's centre.
    Radial = 2,
};

struct ImageLook {
    // Nullptr draws a plain rectangle of the colour.
    const Sprite* sprite = nullptr;
    Color color{};
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    // Where the fill starts: Horizontal 0 left, 1 right; Radial clockwise from 0 top, 1 right,
    // 2 bottom, 3 left.
    int fillOrigin = 0;
};

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// What a label does with text wider than its rectangle.
enum class TextOverflow {
    // Runs past the rectangle; lines break at newlines only.
    Overflow = 0,
    // Lines also break between words to keep within the rectangle's width.
    Wrap = 1,
    // One line, cut short with "…" where it would leave the rectangle.
    Ellipsis = 2,
    // Wrapped, and set smaller until the whole text fits the rectangle.
    Shrink = 3,
};

struct TextLook {
    // Under the content directory.
    std::string font;
    // In canvas units; drawn at the canvas's scale.
    int fontSize = 24;
    Color color{};
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextOverflow overflow = TextOverflow::Overflow;
};

}  // namespace platform
