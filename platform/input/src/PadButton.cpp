/*
 * Converts pad buttons to and from names, using SDL's names for real buttons and its own for the
 * stick pushes.
 */
#include "platform/input/PadButton.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// SDL's button numbers serve as codes unchanged, so the two counts must agree.
static_assert(PadButton::kSdlButtons == SDL_CONTROLLER_BUTTON_MAX);

// The index is the code's distance from kStickBase: "stickleft" is kStickBase + 2.
constexpr const char* stickNames[] = {"stickup", "stickdown", "stickleft", "stickright"};

}  // namespace

std::optional<PadButton> PadButton::Named(std::string_view name) {
    std::string lower(name);
    // Taken as unsigned char because tolower is undefined for negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (int i = 0; i < 4; ++i)
        if (lower == stickNames[i]) return PadButton(kStickBase + i);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(lower.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return PadButton(button);
}

std::string PadButton::name() const {
    if (code_ >= kStickBase) return stickNames[code_ - kStickBase];
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(code_));
    return name ? name : "";
}

}  // namespace platform
