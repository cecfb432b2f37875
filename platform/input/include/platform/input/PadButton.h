#pragma once
// A button of a game controller, in SDL's layout of a standard pad (A at the bottom of the four
// face buttons, B on the right, X on the left, Y at the top), or a push of either stick in one
// of four directions, which presses and releases like a button. Named as SDL names the buttons
// ("a", "dpleft", "start", "leftshoulder") and "stickup", "stickdown", "stickleft",
// "stickright" for the sticks, in any case.
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/Fields.h"

namespace platform {

class PadButton {
public:
    enum class Stick { Up, Down, Left, Right };
    static constexpr const char* kind = "pad button";

    constexpr PadButton() = default;
    // An SDL_GameControllerButton, or any code below kCount.
    static constexpr PadButton FromCode(int code) { return PadButton(code); }
    static constexpr PadButton Of(Stick push) { return PadButton(kStickBase + static_cast<int>(push)); }
    // Nullopt for a name that names no button.
    static std::optional<PadButton> Named(std::string_view name);

    // Distinct for every button and stick push, from 0 below kCount.
    constexpr int code() const { return code_; }
    std::string name() const;
    constexpr bool operator==(const PadButton&) const = default;

    // SDL's buttons, then the four stick pushes.
    static constexpr int kSdlButtons = 21;
    static constexpr int kCount = kSdlButtons + 4;

private:
    static constexpr int kStickBase = kSdlButtons;
    constexpr explicit PadButton(int code) : code_(code) {}

    int code_ = 0;
};

}  // namespace platform

// Authored by name (PadButtonCodec.h in the input module).
template <>
inline constexpr bool platform::reflect::ownCodec<platform::PadButton> = true;
