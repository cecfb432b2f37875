#pragma once
// A sprite, or a plain rectangle of its colour, stretched over the widget's rectangle; a fill
// shows only part of it (a bar, a ring), from 0 (nothing) to 1 (all of it).
#include <memory>

#include "platform/reflect/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/WidgetLook.h"

namespace platform {

class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    // Drawn as it is at the time: a new sprite (a flip-book's next frame) moves nothing, so it
    // lays nothing out.
    void sprite(std::shared_ptr<const Sprite> value) { sprite_ = std::move(value); }
    ImageFill fillMethod() const { return fillMethod_; }
    void fillMethod(ImageFill value) { fillMethod_ = value; }
    // Kept within 0..1; a change goes into the trace ("image": path, fill).
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value);
    // Horizontal 0 left, 1 right; Radial clockwise from 0 top, 1 right, 2 bottom, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void fillOrigin(int value) { fillOrigin_ = value; }

    void Draw(WidgetPainter& painter, const Rect& rect, const Affine2D& localToScreen) const override;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(Graphic::fieldList(), field("sprite", &Image::sprite_),
                      field("fillMethod", &Image::fillMethod_), field("fillAmount", &Image::fillAmount_),
                      field("fillOrigin", &Image::fillOrigin_));
    }

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageFill fillMethod_ = ImageFill::None;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
};

}  // namespace platform
