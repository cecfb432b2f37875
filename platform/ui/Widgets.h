#pragma once
// The live widgets of the loaded scenes in the order they are drawn, bottom first: root canvases
// by sorting order (hierarchy order among equals), and within a canvas in hierarchy order, so
// that children cover their parents and later siblings cover earlier ones.
#include <vector>

#include "platform/render/Affine2D.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;
class Engine;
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
// Lays the canvas out and lists its live widgets.
std::vector<Widget> WidgetsOf(Canvas& canvas);
// Lays out every live root canvas and lists all their widgets.
std::vector<Widget> CollectWidgets(const Engine& engine);

}  // namespace platform
