#pragma once
// What a canvas draws and the event system hits: a widget with a colour over its layout
// rectangle. Only widgets that are raycast targets catch presses; transparent ones still do.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/reflect/Fields.h"
#include "platform/render/Affine2D.h"
#include "platform/ui/Rect.h"

namespace platform {

class WidgetPainter;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool value) { raycastTarget_ = value; }
    // Laid over the colour by whatever controls the widget (a button's state); never authored.
    Color tint() const { return tint_; }
    void tint(Color value) { tint_ = value; }
    // The colour times the tint.
    Color drawnColor() const;

    // In local units around the pivot.
    Rect rect() const;
    virtual void Draw(WidgetPainter& painter, const Rect& rect, const Affine2D& localToScreen) const = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("color", &Graphic::color_), field("raycastTarget", &Graphic::raycastTarget_));
    }

protected:
    Graphic() = default;

private:
    void liveChanged(bool live) override;

    Color color_{};
    bool raycastTarget_ = true;
    Color tint_{};
};

}  // namespace platform
