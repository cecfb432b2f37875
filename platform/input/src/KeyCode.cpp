/*
 * Converts between key names and SDL scancodes through SDL's own table.
 */
#include "platform/input/KeyCode.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

std::optional<KeyCode> KeyCode::Named(std::string_view name) {
    std::string spaced(name);
    // Lets names be written without spaces: "Left_Shift" is looked up as "Left Shift".
    std::ranges::replace(spaced, '_', ' ');
    const SDL_Scancode scancode = SDL_GetScancodeFromName(spaced.c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return KeyCode(scancode);
}

std::string KeyCode::name() const {
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode_));
}

}  // namespace platform
