#pragma once
// The live widgets of the loaded scenes in the order they are drawn, bottom first: root canvases
// by sorting order (hierarchy order among equals), and within a canvas in hierarchy order, so
// that children cover their parents and later siblings cover earlier ones.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/ui/Rect.h"

namespace platform {

class Camera;
class Canvas;
class Engine;
class GameObject;
class Graphic;

struct Widget {
    Graphic* graphic = nullptr;
    // In the widget's local units around its pivot.
    Rect rect;
    // The widget's local units to screen pixels from the bottom left.
    Affine2D localToScreen;
};

// Live root canvases in drawing order.
std::vector<Canvas*> RootCanvases(const Engine& engine);

// The widgets, kept from one layout to the next: a canvas is laid out (and its widgets listed)
// again only when something it shows changed (see LayoutChanges), the hierarchy changed, or the
// screen or its camera moved. Where each widget is on the screen is read afresh every time, so
// animated scales and rotations show at once.
class WidgetList {
public:
    explicit WidgetList(const Engine& engine) : engine_(engine) {}

    // Lays out what changed since the last time.
    void Refresh();
    // Refreshed first.
    std::vector<Widget> Current();
    // Refreshed first: the listed root canvases in drawing order, whose widgets WidgetsOf gives
    // one canvas at a time (the same as Current's, canvas by canvas).
    std::vector<const Canvas*> Canvases();
    std::vector<Widget> WidgetsOf(std::size_t canvas) const;

private:
    struct Listed {
        Graphic* graphic;
        Rect rect;
    };
    struct Laid {
        Canvas* canvas = nullptr;
        std::vector<Listed> widgets = {};
        // What the canvas was laid out for.
        bool laidOut = false;
        std::uint64_t changes = 0, hierarchy = 0;
        int screenWidth = 0, screenHeight = 0;
        const Camera* camera = nullptr;
        Vec3 cameraAt = {};
        float cameraSize = 0;
    };
    void layOut(Laid& laid, bool inactiveToo);
    static void collect(const Laid& laid, std::vector<Widget>& widgets);

    const Engine& engine_;
    std::vector<Laid> canvases_;
    bool listed_ = false;
    std::uint64_t listedAtChanges_ = 0, listedAtHierarchy_ = 0;
};

}  // namespace platform
