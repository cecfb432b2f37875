/*
 * Draws the listed widgets in order, later ones over earlier ones, on frames the render module
 * draws. Current refreshes the list again, which picks up changes made since BeginFrame.
 */
#include "platform/ui/UiModule.h"

#include "WidgetPainter.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"

namespace platform {

void UiModule::BeginFrame() {
    widgets_.Refresh();
}

void UiModule::Render() {
    RenderModule* render = engine_.module<RenderModule>();
    if (!render || !render->drawsThisFrame()) return;
    WidgetPainter painter(render->renderer());
    for (const Widget& widget : widgets_.Current())
        widget.graphic->Draw(painter, widget.rect, widget.localToScreen);
}

}  // namespace platform
