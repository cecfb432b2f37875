#pragma once
// The Java bridge: classes by name, their static fields and methods, objects and their
// methods. On the desktop there is no Java: a small simulated Android answers the calls the
// game makes (the player activity, the vibrator service, share intents), records each call
// into the trace ("java": class, method, arguments) and the log, and lets a vibration rumble
// the connected gamepads for its length ("rumble": player, ms, pads; player 0 is every pad).
#include <memory>
#include <string>
#include <vector>

#include "platform/android/JavaValue.h"

namespace platform::android {

// The engine's Android player class, whose static field "currentActivity" is the activity.
inline constexpr const char* playerClass = "org.lumbra.platform.Player";

class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    // A new object of the class through its constructor with these arguments.
    static std::shared_ptr<JavaObject> New(const std::string& className, std::vector<JavaValue> args = {});

    const std::string& className() const { return className_; }
    int id() const { return id_; }

    JavaValue Call(const std::string& method, std::vector<JavaValue> args = {});

    // Simulated state the desktop objects keep (an intent's action, type and extras).
    std::vector<std::pair<std::string, JavaValue>>& properties() { return properties_; }
    const std::vector<std::pair<std::string, JavaValue>>& properties() const { return properties_; }

    JavaObject(std::string className, int id) : className_(std::move(className)), id_(id) {}

private:
    std::string className_;
    int id_;
    std::vector<std::pair<std::string, JavaValue>> properties_;
};

class JavaClass {
public:
    explicit JavaClass(std::string className);
    const std::string& className() const { return className_; }
    JavaValue GetStatic(const std::string& field) const;
    JavaValue CallStatic(const std::string& method, std::vector<JavaValue> args = {}) const;

private:
    std::string className_;
};

// Gamepad rumble behind the simulated vibrator: the engine's pads, all of them or the player's
// that Gamepads::ForPlayer names. Tests count what reaches it.
class Rumble {
public:
    static void Start(std::int64_t milliseconds);
    static void Stop();
    static std::int64_t lastRequest();
};

}  // namespace platform::android
