/*
 * Keeps one input mode for the whole program and traces its changes; outside a browser it starts
 * with keys.
 */
#include "platform/input/InputMode.h"

#include <atomic>
#include <nlohmann/json.hpp>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/core/Trace.h"

namespace platform {
namespace {

std::atomic<bool> touching{false};

#ifdef __EMSCRIPTEN__
// A page without matchMedia counts as keys; touch points without a hovering pointer count as
// touch.
EM_JS(int, fingerFirst, (), {
    if (typeof matchMedia !== "function") return 0;
    var finger = matchMedia("(pointer: coarse)").matches;
    var touchOnly = navigator.maxTouchPoints > 0 && !matchMedia("(hover: hover)").matches;
    return finger || touchOnly ? 1 : 0;
});
#else
int fingerFirst() {
    return 0;
}
#endif

void set(bool touch) {
    // The exchange tells whether the mode changed, so repeated touches or presses leave no trace.
    if (touching.exchange(touch) == touch) return;
    Trace::Emit("input", {{"mode", touch ? "touch" : "keys"}});
}

}  // namespace

bool InputMode::touch() {
    return touching;
}

void InputMode::Touched() {
    set(true);
}

void InputMode::Pressed() {
    set(false);
}

void InputMode::Start() {
    Reset(fingerFirst() != 0);
}

void InputMode::Reset(bool touch) {
    // Sets the mode without a trace line, unlike set.
    touching = touch;
}

}  // namespace platform
