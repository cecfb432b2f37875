/*
 * Drives the simulated Java side the way game code does on Android: take the current activity from
 * the player class, ask it for a service or hand it an intent, and call methods by name with typed
 * values. Each access leaves a "java" line in the trace, which the fixture collects, so tests can
 * check both the objects' state and the calls as they were made. The last part is a table of uses
 * the bridge must refuse by throwing JavaError.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CaseName.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace {

using namespace platform::android;

// Collects the trace's "java" lines in calls, in the order they happen, and keeps the log quiet
// meanwhile.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::quiet(true);
        // The sink is shared by the whole process and captures this fixture, so TearDown must take
        // it away before the fixture is destroyed.
        platform::Trace::sink([this](const nlohmann::ordered_json& line) {
            if (line["ev"] == "java") calls.push_back(line);
        });
    }
    void TearDown() override {
        platform::Trace::sink({});
        platform::Log::quiet(false);
    }
    std::vector<nlohmann::ordered_json> calls;
};

TEST_F(JavaBridgeTest, VibratorServiceTakesAJavaLong) {
    auto activity = JavaClass(playerClass).GetStatic("currentActivity").object();
    auto vibrator = activity->Call("getSystemService", {JavaValue("vibrator")}).object();
    // The explicit 64-bit type is what makes the argument a Java long; an int32_t is passed as an
    // int, as the pattern test shows.
    vibrator->Call("vibrate", {JavaValue(std::int64_t{200})});
    EXPECT_EQ(vibrator->className(), "android.os.Vibrator");
    EXPECT_EQ(Rumble::lastRequest(), 200);
    // Three accesses make three lines: the static field, getSystemService and vibrate.
    // Constructing JavaClass adds none, so vibrate stands at index 2.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]["field"], "currentActivity");
    EXPECT_EQ(calls[2]["class"], "android.os.Vibrator");
    EXPECT_EQ(calls[2]["method"], "vibrate");
    EXPECT_EQ(calls[2]["args"], nlohmann::ordered_json::parse(R"([{"type":"long","value":200}])"));
}

TEST_F(JavaBridgeTest, PatternVibratesForItsOnTimes) {
    auto activity = JavaClass(playerClass).GetStatic("currentActivity").object();
    auto vibrator = activity->Call("getSystemService", {JavaValue("vibrator")}).object();
    vibrator->Call("vibrate",
                   {JavaValue(std::vector<std::int64_t>{0, 100, 50, 200}), JavaValue(std::int32_t{-1})});
    // A pattern alternates pause and vibration, beginning with a pause: wait 0, on 100, off 50, on
    // 200. Only the on times add up, 100 + 200 = 300; the -1 means the pattern is not repeated.
    EXPECT_EQ(Rumble::lastRequest(), 300);
    EXPECT_EQ(calls.back()["args"][0]["type"], "long[]");
    EXPECT_EQ(calls.back()["args"][1]["type"], "int");
}

TEST_F(JavaBridgeTest, ShareIntentCarriesItsTextAndTheChooserItsTitle) {
    JavaClass intentClass("android.content.Intent");
    auto intent = JavaObject::New("android.content.Intent");
    intent->Call("setAction", {intentClass.GetStatic("ACTION_SEND")});
    intent->Call("setType", {JavaValue("text/plain")});
    intent->Call("putExtra", {intentClass.GetStatic("EXTRA_TEXT"), JavaValue("my score")});
    auto chooser =
        intentClass.CallStatic("createChooser", {JavaValue(intent), JavaValue("Share with")}).object();
    auto activity = JavaClass(playerClass).GetStatic("currentActivity").object();
    activity->Call("startActivity", {JavaValue(chooser)});
    // One property for each setter, kept in call order: the action at 0, the type at 1, the extra
    // at 2. The constants arrive resolved, so the action reads as its full Android name, and an
    // extra's key gets the prefix "extra:".
    ASSERT_EQ(intent->properties().size(), 3u);
    EXPECT_EQ(intent->properties()[0].second.text(), "android.intent.action.SEND");
    EXPECT_EQ(intent->properties()[2].first, "extra:android.intent.extra.TEXT");
    EXPECT_EQ(chooser->properties()[2].second.text(), "Share with");
    EXPECT_EQ(calls.back()["method"], "startActivity");
}

// A name for the test's title and a call that has to throw.
struct Rejected {
    const char* name;
    std::function<void()> call;
    friend void PrintTo(const Rejected& c, std::ostream* os) { *os << c.name; }
};

// Built on the bridge fixture, so the refused calls run with the log quiet and the trace captured
// too.
class JavaRejects : public JavaBridgeTest, public ::testing::WithParamInterface<Rejected> {};

TEST_P(JavaRejects, WithAJavaError) {
    EXPECT_THROW(GetParam().call(), JavaError);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JavaRejects,
    ::testing::Values(Rejected{"UnknownField", [] { JavaClass(playerClass).GetStatic("nothing"); }},
                      Rejected{"UnknownClass", [] { JavaObject::New("com.example.Missing"); }},
                      Rejected{"WrongArgumentType",
                               [] {
                                   // The activity itself is valid and so is the method; only the
                                   // int in place of a string can be the reason for the error.
                                   auto a = JavaClass(playerClass).GetStatic("currentActivity").object();
                                   a->Call("getSystemService", {JavaValue(std::int32_t{3})});
                               }},
                      Rejected{"MethodOnNull",
                               [] {
                                   auto a = JavaClass(playerClass).GetStatic("currentActivity").object();
                                   a->Call("getSystemService", {JavaValue("camera")}).object();
                               }}),
    CaseName{});

}  // namespace
