#pragma once
// What a browser page may ask of the running game (the web build only): to pause while it shows
// its "turn your phone" hint, or at once when it is hidden or closed; where the active objects of
// a name are drawn (in canvas pixels), which the page's browser check uses to find what a finger
// should tap; and the trace written out so far, which the check reads. In the page these are
// Module._lumbra_page_away(away), Module._lumbra_page_hidden(), Module._lumbra_objects(name) (a
// JSON text) and Module._lumbra_trace_flush().
#include <memory>

namespace platform {

class Engine;

class PageHooks {
public:
    // The engine the page's questions go to, for as long as it runs.
    static void Attach(std::weak_ptr<Engine> engine);
};

}  // namespace platform
