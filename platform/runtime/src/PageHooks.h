#pragma once
// What a browser page may ask of the running game (the web build only): to pause while it shows
// its "turn your phone" hint, or at once when it is hidden or closed; where the active objects of
// a name are drawn (in canvas pixels), which the page's browser check uses to find what a finger
// should tap; whether a point of the canvas has one of the game's buttons, which the page's own
// controls make way for; and the trace written out so far, which the check reads. In the page
// these are Module._lumbra_page_away(away), Module._lumbra_page_hidden(),
// Module._lumbra_objects(name) (a JSON text), Module._lumbra_handler_at(x, y) and
// Module._lumbra_trace_flush(). The game tells the page when it has stopped (Module.onStop()).
#include <memory>

namespace platform {

class Engine;

class PageHooks {
public:
    // The engine the page's questions go to, for as long as it runs.
    static void Attach(std::weak_ptr<Engine> engine);
    // The game has stopped for good (a bad option, broken content, an error in a frame): the
    // page shows the error line it printed, over the canvas.
    static void Stopped();
};

}  // namespace platform
