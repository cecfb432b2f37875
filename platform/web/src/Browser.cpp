#include "platform/web/Browser.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <algorithm>

namespace platform::browser {
namespace {

// The share sheet's promise ends in the page: a player closing it is no error of the game's.
EM_JS(int, browserShare, (const char* title, const char* text), {
    if (!navigator.share) return 0;
    navigator.share({title : UTF8ToString(title), text : UTF8ToString(text)}).catch(function(error) {
        if (error.name !== "AbortError") err("web: the share sheet failed: " + error);
    });
    return 1;
});

EM_JS(int, browserVibrate, (double milliseconds), {
    return navigator.vibrate ? (navigator.vibrate(milliseconds) ? 1 : 0) : 0;
});

EM_JS(void, browserOpenTab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
});

}  // namespace

bool Vibrate(std::int64_t milliseconds) {
    // At most a minute, as the gamepads' rumble.
    return browserVibrate(static_cast<double>(std::clamp<std::int64_t>(milliseconds, 0, 60000))) != 0;
}

bool Share(const std::string& title, const std::string& text) {
    return browserShare(title.c_str(), text.c_str()) != 0;
}

void OpenTab(const std::string& address) {
    browserOpenTab(address.c_str());
}

}  // namespace platform::browser

#endif
