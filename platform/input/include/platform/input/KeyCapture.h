#pragma once
// Takes the next key that goes down, before the navigation between buttons and the key bindings
// see it, for a screen where the player chooses a key. Once armed with Next, the first key to go
// down (from the keyboard or a script's `key` line) goes to the taker alone, once; Cancel, or the
// component leaving the scene, disarms it.
//
//     {"type": "KeyCapture"}
#include <functional>

#include "platform/core/Component.h"
#include "platform/input/KeyCode.h"
#include "platform/reflect/Fields.h"

namespace platform {

class Engine;

class KeyCapture : public Behaviour {
public:
    static auto fieldList() { return reflect::fields(); }

    void Next(std::function<void(KeyCode)> taker) { taker_ = std::move(taker); }
    void Cancel() { taker_ = nullptr; }
    bool waiting() const { return static_cast<bool>(taker_); }

    void OnDisable() override { Cancel(); }

    // Hands the key to the first armed capture of the loaded scenes; false when none is armed.
    static bool Take(const Engine& engine, KeyCode key);

private:
    std::function<void(KeyCode)> taker_;
};

}  // namespace platform
