#pragma once
// Whether the player plays by touch or with keys and pads, so that the screens speak of what
// the player uses: key hints and the focus marker only for keys and pads, words of tapping for
// touch. A finger's touch turns to touch, a key or pad press to keys. The game starts with keys,
// or with touch on a device whose pointer is a finger (a phone's browser). Each change goes into
// the trace ("input", mode: "touch" or "keys").
namespace platform {

class InputMode {
public:
    static bool touch();
    static void Touched();
    static void Pressed();
    // Back to the mode the game starts in: touch on a device whose pointer is a finger (a phone's
    // browser), keys anywhere else. Reset sets it (tests).
    static void Start();
    static void Reset(bool touch);
};

}  // namespace platform
