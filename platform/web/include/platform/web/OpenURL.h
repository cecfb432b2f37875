#pragma once
// Opens a web address with the desktop's handler, or in a browser page a new tab. SDL_OpenURL
// starts xdg-open with the address as its one argument, never through a shell. Only what IsWebAddress accepts is opened; other
// addresses are refused with an error line. Every accepted address goes into the trace as
// "url" {address}, whether the handler is launched or not, so runs with and without a window
// trace alike.
#include <string_view>

namespace platform {

// False when refused, or when the handler could not be started (with an error line).
[[nodiscard]] bool OpenURL(std::string_view address);

class UrlOpener {
public:
    // Whether OpenURL launches the handler. Off until the runtime turns it on for a run with a
    // window, so that headless runs and tests check and trace addresses but start nothing.
    static bool enabled();
    static void enabled(bool value);
};

}  // namespace platform
