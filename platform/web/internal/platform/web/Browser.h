#pragma once
// The browser's own services, for the web build: what a phone's Android does for the game's
// bridge (vibration, the share sheet) and web addresses opened in a new tab. Where a browser has
// no vibration or no share sheet the call says so with false and does nothing else.
#include <cstdint>
#include <string>

namespace platform::browser {

// navigator.vibrate for that long; 0 stops a vibration under way.
bool Vibrate(std::int64_t milliseconds);
// navigator.share with a title and a text.
bool Share(const std::string& title, const std::string& text);
// A new tab that cannot reach back into the game's page.
void OpenTab(const std::string& address);

}  // namespace platform::browser
