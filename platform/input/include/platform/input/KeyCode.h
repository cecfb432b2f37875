#pragma once
// A keyboard key by its place on the keyboard (an SDL scancode), so bindings stay put whatever
// the layout. Named as SDL names scancodes ("D", "Left", "Escape", "Space", "Keypad 4"), in any
// case; '_' stands for a space so that every name fits in a script line ("Keypad_4").
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/Fields.h"

namespace platform {

class KeyCode {
public:
    static constexpr const char* kind = "key";

    // No key.
    constexpr KeyCode() = default;
    static constexpr KeyCode FromScancode(int scancode) { return KeyCode(scancode); }
    // Nullopt for a name SDL does not know.
    static std::optional<KeyCode> Named(std::string_view name);

    constexpr int scancode() const { return scancode_; }
    std::string name() const;
    constexpr bool operator==(const KeyCode&) const = default;

private:
    constexpr explicit KeyCode(int scancode) : scancode_(scancode) {}

    int scancode_ = 0;
};

}  // namespace platform

// Authored by name (platform/input/KeyCodeCodec.h).
template <>
inline constexpr bool platform::reflect::ownCodec<platform::KeyCode> = true;
