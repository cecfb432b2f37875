/*
 * Builds the drawing list in two levels: live root canvases are sorted, then each is laid out and
 * its enabled graphics are appended. The lists hold plain pointers, so they are usable only while
 * those objects live.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RendererComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Root canvases sit at the roots of their scenes, so the rest of the tree is not searched.
std::vector<Canvas*> RootCanvases(const Engine& engine) {
    std::vector<Canvas*> roots;
    for (GameObject* object : engine.RootObjects())
        if (Canvas* canvas = object->GetComponent<Canvas>();
            canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    // Stable, so equals keep the order of RootObjects: sorting orders 1, 0, 1 become the 0, then
    // both 1s as they stood.
    std::ranges::stable_sort(roots, {}, [](const Canvas* c) { return c->sortingOrder(); });
    return roots;
}

std::vector<Widget> WidgetsOf(Canvas& canvas) {
    std::vector<Widget> widgets;
    const Affine2D worldToScreen = canvas.WorldToScreen();
    canvas.LayOut([&](GameObject& object, const Rect& rect) {
        // An object with several enabled graphics gives one widget for each, all with the same
        // rectangle and transform.
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->isActiveAndEnabled())
                widgets.push_back({graphic, rect, worldToScreen * LocalToWorld(object.transform())});
    });
    return widgets;
}

std::vector<Widget> CollectWidgets(const Engine& engine) {
    std::vector<Widget> widgets;
    for (Canvas* canvas : RootCanvases(engine)) {
        const std::vector<Widget> drawn = WidgetsOf(*canvas);
        // Canvases are appended whole, so their widgets never interleave.
        widgets.insert(widgets.end(), drawn.begin(), drawn.end());
    }
    return widgets;
}

}  // namespace platform
