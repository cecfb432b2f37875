/*
 * Folds window and app events into a single away flag, which apply later turns into a pause or
 * resume call on the engine.
 */
#include "WindowControls.h"

namespace platform {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool inPage = true;
#else
constexpr bool inPage = false;
#endif

}  // namespace

void WindowControls::Listen(const SDL_Event& event) {
    // Key repeats are skipped, so holding F11 down toggles once.
    if (!inPage && event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11)
        window_.ToggleFullscreen();
    if (event.type == SDL_APP_WILLENTERBACKGROUND) away(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) away(false);
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            away(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            away(false);
            break;
        default:
            break;
    }
}

void WindowControls::away(bool value) {
    // changed_ stays set when the value flips back: hidden then shown before apply leaves away_
    // false, so apply sends just a resume.
    changed_ = changed_ || value != away_;
    away_ = value;
}

void WindowControls::apply() {
    if (!changed_) return;
    // Cleared before the call, so a change noted while the engine handles it is kept for the next
    // apply.
    changed_ = false;
    engine_.SendApplicationPause(away_);
}

}  // namespace platform
