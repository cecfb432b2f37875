/*
 * Clamps the player's two offsets on first access and on each change, and asks for a save only
 * when a setter really alters the stored value. Readers and setters both go through Current, so
 * neither sees an unchecked value.
 */
#include "game/shared/Offsets.h"

#include <algorithm>
#include <string>

#include "Tovi/storage/RecordJson.h"
#include "platform/core/Log.h"

template struct Tovi::RecordJson<Offsets>;

namespace {

int clamped(int ms) {
    return std::clamp(ms, Offsets::minimumMs, Offsets::maximumMs);
}

void bringIntoRange(int& ms, const char* what, const std::string& file) {
    const int inRange = clamped(ms);
    if (inRange == ms) return;
    platform::Log::Warning(std::string("offsets: the ") + what + " offset of " + std::to_string(ms) +
                           " ms stored in " + file + " lies outside " + std::to_string(Offsets::minimumMs) +
                           ".." + std::to_string(Offsets::maximumMs) + " ms: " + std::to_string(inRange) +
                           " ms is used");
    ms = inRange;
}

void change(int& stored, int ms) {
    const int value = clamped(ms);
    // Compared after clamping: with 250 stored, setting 300 gives 250 again and asks for no save.
    if (value == stored) return;
    stored = value;
    Offsets::SaveSoon();
}

}  // namespace

Offsets& Offsets::Current() {
    Offsets& record = instance();
    if (!record.clamped_) {
        // The flag belongs to the record, so the range check and its warnings run once for it, not
        // at each read.
        record.clamped_ = true;
        record.Clamp();
    }
    return record;
}

void Offsets::InputMs(int ms) {
    change(Current().inputMs, ms);
}

void Offsets::VisualMs(int ms) {
    change(Current().visualMs, ms);
}

void Offsets::Clamp() {
    bringIntoRange(inputMs, "input", path());
    bringIntoRange(visualMs, "visual", path());
}
