/*
 * Checks an address, traces it, then launches it if the switch is on. With the switch off an
 * accepted address still returns true, and so does one passed to a browser tab, since that call
 * reports no result.
 */
#include "platform/web/OpenURL.h"

#include <SDL.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>

#include "WebAddress.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/web/Browser.h"

namespace platform {
namespace {

std::atomic<bool> launching{false};

}  // namespace

bool UrlOpener::enabled() {
    return launching;
}

void UrlOpener::enabled(bool value) {
    launching = value;
}

bool OpenURL(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Error("web: refusing to open '" + PrintableAddress(address) + "': not an http or https address");
        return false;
    }
    // The launch calls need a terminated string, which a string_view does not promise.
    const std::string url(address);
    if (Trace::enabled()) Trace::Emit("url", {{"address", url}});
    if (!launching) return true;
#ifdef __EMSCRIPTEN__
    browser::OpenTab(url);
#else
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("web: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
#endif
    return true;
}

}  // namespace platform
