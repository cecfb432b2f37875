#pragma once
// How a label is set inside its rectangle: font file, size in pixels, colour and alignment.
#include <string>

#include "platform/core/Math.h"

namespace platform {

enum class HorizontalAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    std::string fontPath;
    int pixelSize = 24;
    Color color{};
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Middle;
};

}  // namespace platform
