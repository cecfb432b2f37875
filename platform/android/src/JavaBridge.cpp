/*
 * Answers a small fixed set of Java members by comparing class names, member names and argument
 * types, and throws a JavaError worded like Java's own for a member or argument list it does not
 * know. Each request is traced before it is checked, so failed ones show up as well. Intents are
 * plain lists of named properties that the setters fill and the browser's share sheet reads.
 * Vibrator calls come down to one length in milliseconds that goes to Rumble, which remembers it
 * and passes it to the gamepads.
 */
#include "platform/android/JavaBridge.h"

#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/input/Gamepads.h"
#include "platform/web/Browser.h"

namespace platform::android {
namespace {

constexpr const char* intentClass = "android.content.Intent";
constexpr const char* activityClass = "android.app.Activity";
constexpr const char* vibratorClass = "android.os.Vibrator";
// Android's own default buzz length when no length is given.
constexpr std::int64_t defaultVibration = 400;

// Shared by all simulated objects. The activity and the vibrator are made on first use, so their
// ids depend on what the game asked for earlier: an intent created first gets 1 and the activity
// then gets 2.
int nextObjectId = 1;

std::shared_ptr<JavaObject> make(const std::string& className) {
    return std::make_shared<JavaObject>(className, nextObjectId++);
}

std::shared_ptr<JavaObject>& activity() {
    // Made once and kept for the life of the process, so each request for the activity gives the
    // same object and id.
    static std::shared_ptr<JavaObject> current = make(activityClass);
    return current;
}

std::shared_ptr<JavaObject>& vibrator() {
    static std::shared_ptr<JavaObject> service = make(vibratorClass);
    return service;
}

void record(const std::string& className, const JavaObject* target, const std::string& member,
            const std::vector<JavaValue>& args, bool field = false) {
    if (!Trace::enabled()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const JavaValue& a : args) list.push_back(a.describe());
    nlohmann::ordered_json fields{{"class", className}};
    // Absent for static members and for constructors, where the new object has no id yet.
    if (target) fields["object"] = target->id();
    fields[field ? "field" : "method"] = member;
    if (!field) fields["args"] = list;
    Trace::Emit("java", std::move(fields));
}

// Types must match exactly, with no widening as in Java: an int does not pass for "long", so
// vibrate called with an int ends in NoSuchMethodError.
bool shape(const std::vector<JavaValue>& args, std::initializer_list<const char*> types) {
    if (args.size() != types.size()) return false;
    size_t i = 0;
    for (const char* type : types) {
        const std::string actual = args[i++].javaType();
        // Index 7 is the object alternative of JavaValue::Storage, so "Object" accepts an object
        // of whatever class. Reordering that variant would break this test. The index i has
        // already moved on, hence i - 1.
        if (actual != type && !(std::string(type) == "Object" && args[i - 1].storage().index() == 7))
            return false;
    }
    return true;
}

[[noreturn]] void noSuchMethod(const std::string& className, const std::string& method,
                               const std::vector<JavaValue>& args) {
    std::string signature;
    for (const JavaValue& a : args) signature += (signature.empty() ? "" : ", ") + a.javaType();
    throw JavaError("java.lang.NoSuchMethodError: " + className + "." + method + "(" + signature + ")");
}

#ifdef __EMSCRIPTEN__
const JavaValue* property(const JavaObject& object, const std::string& name) {
    // The pointer leads into the object's own list and holds only until a property is added.
    for (const auto& [key, value] : object.properties())
        if (key == name) return &value;
    return nullptr;
}
#endif

// In a browser page a chooser of a text to send opens the browser's share sheet.
void startActivity([[maybe_unused]] const JavaObject& intent) {
#ifdef __EMSCRIPTEN__
    const JavaValue* action = property(intent, "action");
    const JavaValue* inner = property(intent, "extra:android.intent.extra.INTENT");
    // Only a chooser that wraps another intent is handled. Other intents end here without an
    // error, having been traced by Call.
    if (!action || action->text() != "android.intent.action.CHOOSER" || !inner || !inner->object()) return;
    const JavaValue* text = property(*inner->object(), "extra:android.intent.extra.TEXT");
    const JavaValue* title = property(intent, "extra:android.intent.extra.TITLE");
    if (text && !browser::Share(title ? title->text() : "", text->text()))
        Log::Info("web: this browser has no share sheet");
#endif
}

void setProperty(JavaObject& object, const std::string& name, JavaValue value) {
    // Replacing in place keeps one entry for each name, so setting an action twice leaves the
    // second value.
    for (auto& [key, v] : object.properties())
        if (key == name) {
            v = std::move(value);
            return;
        }
    object.properties().emplace_back(name, std::move(value));
}

}  // namespace

std::shared_ptr<JavaObject> JavaObject::New(const std::string& className, std::vector<JavaValue> args) {
    record(className, nullptr, "<init>", args);
    // An intent without arguments is the one object the game can construct. The activity and the
    // vibrator are reached through currentActivity and getSystemService.
    if (className == intentClass && args.empty()) return make(className);
    throw JavaError("java.lang.ClassNotFoundException: no constructor " + className +
                    " with these arguments");
}

JavaValue JavaObject::Call(const std::string& method, std::vector<JavaValue> args) {
    record(className_, this, method, args);
    if (className_ == intentClass) {
        if ((method == "setAction" || method == "setType") && shape(args, {"String"})) {
            setProperty(*this, method == "setAction" ? "action" : "type", args[0]);
            // Returning the object itself lets calls be chained as in Java. It must be owned by a
            // shared_ptr, as those from make are, or shared_from_this throws.
            return shared_from_this();
        }
        if (method == "putExtra" && shape(args, {"String", "String"})) {
            // The prefix keeps extras apart from the action and type. The name from EXTRA_TEXT is
            // stored as "extra:android.intent.extra.TEXT", which is the key startActivity looks
            // up.
            setProperty(*this, "extra:" + args[0].text(), args[1]);
            return shared_from_this();
        }
    } else if (className_ == activityClass) {
        // An unknown service gives an empty value and not an error, so the caller has to check
        // what it got.
        if (method == "getSystemService" && shape(args, {"String"}))
            return args[0].text() == "vibrator" ? JavaValue(vibrator()) : JavaValue();
        if (method == "startActivity" && args.size() == 1 && args[0].javaType() == intentClass) {
            startActivity(*args[0].object());
            return {};
        }
    } else if (className_ == vibratorClass) {
        if (method == "vibrate" && shape(args, {"long"})) {
            Rumble::Start(std::get<std::int64_t>(args[0].storage()));
            return {};
        }
        if (method == "vibrate" && shape(args, {"long[]", "int"})) {
            // The pattern alternates waits and vibrations, starting with a wait.
            const auto& pattern = std::get<std::vector<std::int64_t>>(args[0].storage());
            // The vibrating parts are added up and sent as one unbroken rumble: {0, 200, 100, 300}
            // gives 200 + 300 = 500 ms. A pattern with fewer than two entries gives 0. The repeat
            // argument is not used.
            std::int64_t on = 0;
            for (size_t i = 1; i < pattern.size(); i += 2) on += pattern[i];
            Rumble::Start(on);
            return {};
        }
        if (method == "vibrate" && args.empty()) {
            Rumble::Start(defaultVibration);
            return {};
        }
        if (method == "cancel" && args.empty()) {
            Rumble::Stop();
            return {};
        }
        if (method == "hasVibrator" && args.empty()) return true;
    }
    // Reached by an unknown class, and by a known method whose arguments did not match.
    noSuchMethod(className_, method, args);
}

JavaClass::JavaClass(std::string className) : className_(std::move(className)) {}

JavaValue JavaClass::GetStatic(const std::string& field) const {
    record(className_, nullptr, field, {}, true);
    if (className_ == playerClass && field == "currentActivity") return activity();
    if (className_ == intentClass && field == "ACTION_SEND") return "android.intent.action.SEND";
    if (className_ == intentClass && field == "EXTRA_TEXT") return "android.intent.extra.TEXT";
    throw JavaError("java.lang.NoSuchFieldError: " + className_ + "." + field);
}

JavaValue JavaClass::CallStatic(const std::string& method, std::vector<JavaValue> args) const {
    record(className_, nullptr, method, args);
    if (className_ == intentClass && method == "createChooser" && args.size() == 2 &&
        args[0].javaType() == intentClass && args[1].javaType() == "String") {
        auto chooser = make(intentClass);
        setProperty(*chooser, "action", "android.intent.action.CHOOSER");
        // The wrapped intent is shared, not copied, so the chooser keeps it alive and sees extras
        // added to it later.
        setProperty(*chooser, "extra:android.intent.extra.INTENT", args[0]);
        setProperty(*chooser, "extra:android.intent.extra.TITLE", args[1]);
        return chooser;
    }
    noSuchMethod(className_, method, args);
}

namespace {
std::int64_t lastRumble = 0;

// The engine's pads take the request: every pad, or the one player's a ForPlayer names.
void rumble(std::int64_t milliseconds) {
    Gamepads* pads = Gamepads::current();
    // Without gamepads the request is still remembered for lastRequest, but nothing is traced.
    if (!pads) return;
    const int player = Gamepads::rumblePlayer();
    // The trace row is written only when at least one pad took the request.
    if (const int rumbled = pads->Rumble(player, milliseconds))
        if (Trace::enabled()) Trace::Emit("rumble", {{"player", player}, {"ms", milliseconds}, {"pads", rumbled}});
}
}  // namespace

// A phone's browser vibrates itself; the gamepads rumble as well, as on the desktop.
void Rumble::Start(std::int64_t milliseconds) {
    lastRumble = milliseconds;
#ifdef __EMSCRIPTEN__
    browser::Vibrate(milliseconds);
#endif
    rumble(milliseconds);
}

void Rumble::Stop() {
    // A stop counts as a request for 0 ms, so lastRequest returns 0 after it.
    lastRumble = 0;
#ifdef __EMSCRIPTEN__
    browser::Vibrate(0);
#endif
    rumble(0);
}

std::int64_t Rumble::lastRequest() {
    return lastRumble;
}

}  // namespace platform::android
