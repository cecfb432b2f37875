#pragma once
// The player's two offsets, each in whole milliseconds from -250 to +250 (0 until set), kept in
// one record of the store and saved whenever one changes:
// - the input offset: how late the player's taps reach the game; it is taken from every tap's
//   instant before the tap is judged;
// - the visual offset: how late the picture reaches the player's eyes; the notes are drawn that
//   much further along their lanes (ahead of where they are judged for a positive offset,
//   behind for a negative one).
#include <string_view>

#include "Tovi/storage/Serializable.h"
#include "platform/reflect/Fields.h"

class Offsets : public Tovi::Serializable<Offsets> {
public:
    static constexpr std::string_view storageName = "Offsets";
    static constexpr int minimumMs = -250;
    static constexpr int maximumMs = 250;

    int inputMs = 0;
    int visualMs = 0;

    static auto fieldList() {
        using namespace platform::reflect;
        return fields(field("inputMs", &Offsets::inputMs), field("visualMs", &Offsets::visualMs));
    }

    // The remembered offsets, read on first use; a stored value out of range is brought into
    // it then, with one log line naming the file.
    static Offsets& Current();

    static int InputMs() { return Current().inputMs; }
    static int VisualMs() { return Current().visualMs; }
    // A value out of range is brought into it; a change is saved at once.
    static void InputMs(int ms);
    static void VisualMs(int ms);

    // The same in seconds, as the round's clocks count.
    static double InputSeconds() { return InputMs() / 1000.0; }
    static double VisualSeconds() { return VisualMs() / 1000.0; }

    // Brings both values into range, one log line for each that was not.
    void Clamp();

private:
    bool clamped_ = false;
};
