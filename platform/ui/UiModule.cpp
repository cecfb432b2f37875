/*
 * Lays out the root canvases at the start of the frame and again while collecting widgets to draw,
 * so drawing reflects changes made in between.
 */
#include "platform/ui/UiModule.h"

#include "platform/render/RenderModule.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/WidgetPainter.h"
#include "platform/ui/Widgets.h"

namespace platform {

void UiModule::BeginFrame() {
    for (Canvas* canvas : RootCanvases(engine_)) canvas->LayOut();
}

void UiModule::Render() {
    RenderModule* render = engine_.module<RenderModule>();
    // Leaving here also skips the second layout, which CollectWidgets would do.
    if (!render || !render->drawsThisFrame()) return;
    WidgetPainter painter(render->renderer());
    for (const Widget& widget : CollectWidgets(engine_))
        widget.graphic->Draw(painter, widget.rect, widget.localToScreen);
}

}  // namespace platform
