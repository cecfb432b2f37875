/*
 * Turns window events and the screen's shape into a single pause request to the engine. Listen
 * only records whether the player is away; BeginFrame and WhilePaused then read the shape and call
 * apply, which combines both reasons and tells the engine only when the answer changes.
 * WhilePaused also draws the turn hint, and LeaveNow skips the wait for the next frame.
 */
#include "WindowControls.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool inPage = true;
#else
constexpr bool inPage = false;
#endif

// The page's own words (app/web/index.html), on its colours.
constexpr const char* kTurnHint = "Turn your phone: Lumbra is played in landscape.";
// Colour bytes scaled to 0..1: 0x1a is 26, and 26 / 255 is about 0.102.
constexpr Color kHintBackground{0x1a / 255.0f, 0x0f / 255.0f, 0x33 / 255.0f, 1};
constexpr Color kHintText{0xdd / 255.0f, 0xdd / 255.0f, 0xdd / 255.0f, 1};
// A window waiting upright draws its hint again now and then, as the loop sleeps between turns.
constexpr int kCoverEvery = 30;

}  // namespace

void WindowControls::Listen(const SDL_Event& event) {
    // Key repeats are ignored, or holding F11 would flip the window back and forth.
    if (!inPage && window_ && event.type == SDL_KEYDOWN && !event.key.repeat &&
        event.key.keysym.scancode == SDL_SCANCODE_F11)
        window_->ToggleFullscreen();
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

void WindowControls::BeginFrame() {
    followShape();
    apply();
}

void WindowControls::WhilePaused() {
    followShape();
    apply();
    if (!upright_ || inPage) return;
    const PixelSize size = render_.renderer().size();
    // Draws at once after a turn upright or a resize, since covered_ then differs from the size,
    // and otherwise on every 30th paused turn. Without a window it draws on each turn.
    if (!window_ || size.width != covered_.width || size.height != covered_.height || ++coverFrames_ >= kCoverEvery) {
        render_.DrawCover(kTurnHint, "fonts/DejaVuSans.ttf", kHintBackground, kHintText);
        covered_ = size;
        coverFrames_ = 0;
    }
}

void WindowControls::LeaveNow() {
    away(true);
    apply();
}

void WindowControls::away(bool value) {
    // Nothing is sent yet, so a later event in the same batch can still overrule this one.
    away_ = value;
}

void WindowControls::followShape() {
    const PixelSize size = render_.renderer().size();
    // A square screen counts as landscape.
    const bool upright = size.height > size.width;
    if (upright == upright_) return;
    upright_ = upright;
    // Forgets the last drawn size, so the next upright spell starts with a fresh hint.
    covered_ = {};
    if (upright && !inPage)
        Log::Info("screen: " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                  " stands upright: paused until it is turned to landscape");
}

// The page pauses for its own hint; here an upright screen pauses as leaving the window does.
void WindowControls::apply() {
    // Either reason is enough: regaining focus while the screen is still upright keeps the pause,
    // and the engine hears nothing new.
    const bool pause = away_ || (upright_ && !inPage);
    if (pause == paused_) return;
    paused_ = pause;
    engine_.SendApplicationPause(pause);
}

}  // namespace platform
