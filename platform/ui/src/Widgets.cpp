#include "platform/ui/Widgets.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RendererComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutChanges.h"

namespace platform {

// Root canvases sit at the roots of their scenes, so the rest of the tree is not searched.
std::vector<Canvas*> RootCanvases(const Engine& engine) {
    std::vector<Canvas*> roots;
    for (GameObject* object : engine.RootObjects())
        if (Canvas* canvas = object->GetComponent<Canvas>();
            canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    // Lower sortingOrder comes first and is drawn beneath; equal orders keep the order of the root
    // objects.
    std::ranges::stable_sort(roots, {}, [](const Canvas* c) { return c->sortingOrder(); });
    return roots;
}

void WidgetList::Refresh() {
    const std::uint64_t changes = LayoutChanges::count();
    const std::uint64_t hierarchy = Transform::hierarchyChanges();
    if (!listed_ || changes != listedAtChanges_ || hierarchy != listedAtHierarchy_) {
        // A canvas listed before keeps what it was laid out for, so that only what changed in it
        // is laid out again.
        std::vector<Laid> canvases;
        for (Canvas* canvas : RootCanvases(engine_)) {
            const auto known = std::ranges::find(canvases_, canvas, &Laid::canvas);
            canvases.push_back(known != canvases_.end() ? std::move(*known) : Laid{.canvas = canvas});
        }
        canvases_ = std::move(canvases);
        listed_ = true;
        listedAtChanges_ = changes;
        listedAtHierarchy_ = hierarchy;
    }
    for (Laid& laid : canvases_) {
        PLATFORM_ASSERT(laid.canvas->isActiveAndEnabled() && laid.canvas->isRootCanvas(),
                        "a listed canvas is a live root canvas until a change lists the canvases again");
        // The canvas stands over the screen, or in front of its camera: either moving lays it out.
        const Camera* camera = laid.canvas->camera();
        const Vec3 cameraAt = camera ? camera->transform().position() : Vec3{};
        const float cameraSize = camera ? camera->orthographicSize() : 0;
        const bool placed = laid.laidOut && laid.screenWidth == Screen::width() &&
                            laid.screenHeight == Screen::height() && laid.camera == camera &&
                            laid.cameraAt == cameraAt && laid.cameraSize == cameraSize;
        if (placed && laid.changes == changes && laid.hierarchy == hierarchy) continue;
        // What is hidden is laid out as it comes alive, unless the canvas itself moved or grew: a
        // list of thousands of hidden rows costs nothing while it changes.
        layOut(laid, !placed);
        laid.laidOut = true;
        laid.changes = changes;
        laid.hierarchy = hierarchy;
        laid.screenWidth = Screen::width();
        laid.screenHeight = Screen::height();
        laid.camera = camera;
        laid.cameraAt = cameraAt;
        laid.cameraSize = cameraSize;
    }
}

void WidgetList::layOut(Laid& laid, bool inactiveToo) {
    laid.widgets.clear();
    laid.canvas->LayOut(
        [&laid](GameObject& object, const Rect& rect) {
            for (const auto& component : object.components())
                if (auto* graphic = ComponentCast<Graphic>(component.get()); graphic && graphic->isActiveAndEnabled())
                    laid.widgets.push_back({graphic, rect});
        },
        inactiveToo);
}

std::vector<Widget> WidgetList::Current() {
    Refresh();
    std::vector<Widget> widgets;
    for (const Laid& laid : canvases_) collect(laid, widgets);
    return widgets;
}

std::vector<const Canvas*> WidgetList::Canvases() {
    Refresh();
    std::vector<const Canvas*> canvases;
    for (const Laid& laid : canvases_) canvases.push_back(laid.canvas);
    return canvases;
}

std::vector<Widget> WidgetList::WidgetsOf(std::size_t canvas) const {
    std::vector<Widget> widgets;
    collect(canvases_.at(canvas), widgets);
    return widgets;
}

void WidgetList::collect(const Laid& laid, std::vector<Widget>& widgets) {
    const Affine2D worldToScreen = laid.canvas->WorldToScreen();
    for (const Listed& listed : laid.widgets)
        // One destroyed since the last layout is gone at once.
        if (listed.graphic->isActiveAndEnabled())
            widgets.push_back({listed.graphic, listed.rect, worldToScreen * LocalToWorld(listed.graphic->transform())});
}

}  // namespace platform
