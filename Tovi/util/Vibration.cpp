/*
 * Forwards vibration calls to Android's vibrator service through Java method calls. Every call
 * except HasVibrator goes through bridge, which does the set-up on first use and hands out the
 * same objects afterwards.
 */
#include "Tovi/util/Vibration.h"

#include <exception>
#include <memory>
#include <optional>

#include "platform/android/JavaBridge.h"

namespace {

using platform::android::JavaClass;
using platform::android::JavaObject;
using platform::android::JavaValue;

struct Bridge {
    std::optional<JavaClass> orbisPlayer;
    std::shared_ptr<JavaObject> currentActivity;
    std::shared_ptr<JavaObject> vibrator;
    std::exception_ptr failure;
};

// Set up once; a failed set-up fails every later use the same way.
Bridge& bridge() {
    // The exception is caught and stored because one escaping from the initializer would leave the
    // static unset, and the next call would run the set-up again.
    static Bridge b = [] {
        Bridge made;
        try {
            made.orbisPlayer.emplace(platform::android::playerClass);
            // The order is fixed: the player class gives the activity, and the activity gives the
            // service.
            made.currentActivity = made.orbisPlayer->GetStatic("currentActivity").object();
            made.vibrator = made.currentActivity->Call("getSystemService", {JavaValue("vibrator")}).object();
        } catch (...) {
            made.failure = std::current_exception();
        }
        return made;
    }();
    if (b.failure) std::rethrow_exception(b.failure);
    return b;
}

}  // namespace

void Vibration::Vibrate() {
    bridge().vibrator->Call("vibrate");
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    bridge().vibrator->Call("vibrate", {JavaValue(milliseconds)});
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, std::int32_t repeat) {
    bridge().vibrator->Call("vibrate", {JavaValue(pattern), JavaValue(repeat)});
}

bool Vibration::HasVibrator() {
    // Does not touch bridge, so it neither starts the set-up nor throws when that has failed.
    return isAndroid();
}

void Vibration::Cancel() {
    bridge().vibrator->Call("cancel");
}

bool Vibration::isAndroid() {
    return true;
}
