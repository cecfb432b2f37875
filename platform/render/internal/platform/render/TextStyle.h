#pragma once
// How a label is set inside its rectangle: font file, size in pixels, colour and alignment.
#include <string>

#include "platform/core/Math.h"

namespace platform {

enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
// See TextOverflow (platform/ui/WidgetLook.h): the same four, by the box's pixels.
enum class TextFit { Overflow, Wrap, Ellipsis, Shrink };

struct TextStyle {
    std::string fontPath;
    // The font for a text with characters fontPath lacks; none when empty.
    std::string fallbackPath{};
    int pixelSize = 24;
    Color color{};
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    TextFit fit = TextFit::Overflow;
    // The box the text fits into, in pixels (for every fit but Overflow).
    int boxWidth = 0, boxHeight = 0;
    bool operator==(const TextStyle&) const = default;
};

}  // namespace platform
