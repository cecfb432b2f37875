#pragma once
// A label: text in a font file under the content directory, at a size in canvas units, placed
// in the widget's rectangle by its alignment. Lines break at newlines, and as `overflow` says
// (TextOverflow: 0 runs past the rectangle, 1 wraps within its width, 2 one line cut short with
// "…", 3 wrapped and set smaller until it fits). Characters the font lacks (Chinese, Japanese,
// Korean and others DejaVu does not draw) come from the system's fallback font.
#include <string>
#include <string_view>

#include "platform/core/SharedText.h"
#include "platform/reflect/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutChanges.h"
#include "platform/ui/WidgetLook.h"

namespace platform {

class Text : public Graphic {
public:
    // A change goes into the trace ("text": path, value).
    const std::string& text() const { return text_; }
    void text(std::string value);
    const std::string& font() const { return font_.str(); }
    void font(std::string_view value) {
        font_ = SharedText(value);
        LayoutChanges::Note();
    }
    int fontSize() const { return fontSize_; }
    void fontSize(int value) {
        fontSize_ = value;
        LayoutChanges::Note();
    }
    TextAnchor alignment() const { return alignment_; }
    void alignment(TextAnchor value) {
        alignment_ = value;
        LayoutChanges::Note();
    }

    TextOverflow overflow() const { return overflow_; }
    void overflow(TextOverflow value) {
        if (value == overflow_) return;
        overflow_ = value;
        LayoutChanges::Note();
    }

    void Draw(WidgetPainter& painter, const Rect& rect, const Affine2D& localToScreen) const override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(Graphic::fieldList(), field("text", &Text::text_), field("font", &Text::font_),
                      field("fontSize", &Text::fontSize_), field("alignment", &Text::alignment_),
                      field("overflow", &Text::overflow_));
    }

private:
    // First, where it fits in the room Graphic leaves at its end: a long song list has five
    // labels an entry.
    int fontSize_ = 24;
    std::string text_;
    SharedText font_{"fonts/DejaVuSans.ttf"};
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    TextOverflow overflow_ = TextOverflow::Overflow;
};

}  // namespace platform
