#pragma once
// The tints a button lays over its target graphic in each of its states.
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"

namespace platform {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    constexpr bool operator==(const ColorBlock&) const = default;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("normalColor", &ColorBlock::normalColor),
                      field("pressedColor", &ColorBlock::pressedColor),
                      field("disabledColor", &ColorBlock::disabledColor));
    }
};

}  // namespace platform
