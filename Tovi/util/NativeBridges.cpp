/*
 * Native passes both calls to the bridge that target() picks at compile time, so callers need no
 * platform checks of their own. AndroidNative fetches the current activity afresh on each call and
 * reaches the system's Java objects through it. The editor's bridge only writes to the log. The
 * bridges shown here hold no fields, so calls may come in any order.
 */
#include "Tovi/util/NativeBridges.h"

#include "Tovi/util/String.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/Log.h"

namespace Tovi {

using platform::android::JavaClass;
using platform::android::JavaObject;
using platform::android::JavaValue;

void AndroidNative::Share(const std::string& shareText, const std::string& shareSubject) {
    JavaClass intentClass("android.content.Intent");
    auto intent = JavaObject::New("android.content.Intent");
    intent->Call("setAction", {intentClass.GetStatic("ACTION_SEND")});
    // The MIME type decides which apps the chooser offers: those that accept plain text.
    intent->Call("setType", {JavaValue("text/plain")});
    // Only the text travels in the intent. The subject serves as the chooser's title below and
    // does not reach the receiving app.
    intent->Call("putExtra", {intentClass.GetStatic("EXTRA_TEXT"), JavaValue(shareText)});
    auto activity = JavaClass(platform::android::playerClass).GetStatic("currentActivity").object();
    auto chooser = intentClass.CallStatic("createChooser", {JavaValue(intent), JavaValue(shareSubject)});
    activity->Call("startActivity", {chooser});
}

void AndroidNative::Vibrate(std::int64_t duration) {
    auto activity = JavaClass(platform::android::playerClass).GetStatic("currentActivity").object();
    // "vibrator" is the value of Android's Context.VIBRATOR_SERVICE; getSystemService looks
    // services up by such names.
    auto vibrator = activity->Call("getSystemService", {JavaValue("vibrator")}).object();
    // Android takes the duration in milliseconds as a Java long, hence the 64-bit parameter, and
    // requires the VIBRATE permission.
    vibrator->Call("vibrate", {JavaValue(duration)});
}

void EditorNative::Share(const std::string& shareText, const std::string& shareSubject) {
    platform::Log::Info(
        String::format("Dummy share called.\n Text: {0}, Subject: {1}", shareText, shareSubject));
}

void EditorNative::Vibrate(std::int64_t) {
    platform::Log::Info("Dummy vibrate called.");
}

void iOSNative::Share(const std::string&, const std::string&) {
    platform::Log::Info("IOS SHARE");
}

// Does nothing and, unlike Share, logs nothing.
void iOSNative::Vibrate(std::int64_t) {}

// A browser page answers the Android bridge with its own vibration and share sheet.
INative& Native::target() {
#ifdef __EMSCRIPTEN__
    return AndroidNative::instance();
#else
    return EditorNative::instance();
#endif
}

void Native::Share(const std::string& shareText, const std::string& shareSubject) {
    target().Share(shareText, shareSubject);
}

void Native::Vibrate(std::int64_t duration) {
    target().Vibrate(duration);
}

}  // namespace Tovi
