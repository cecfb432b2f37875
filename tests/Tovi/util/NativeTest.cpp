/*
 * Runs the Android, iOS and desktop bridges without a device and checks what each one leaves
 * behind. The fixture gathers two records while a test runs: log lines, without those that begin
 * with "java:", and the trace's "java" events. Android calls are checked against the events, the
 * other two bridges against the log lines.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Tovi/util/NativeBridges.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace {

class NativeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::quiet(true);
        platform::Log::listener([this](platform::LogLevel, std::string_view text) {
            if (!text.starts_with("java:")) lines.emplace_back(text);
        });
        platform::Trace::sink([this](const nlohmann::ordered_json& line) {
            if (line["ev"] == "java") calls.push_back(line);
        });
    }
    // Both callbacks hold this fixture's address, so they are taken out before it goes.
    void TearDown() override {
        platform::Trace::sink({});
        platform::Log::listener({});
        platform::Log::quiet(false);
    }
    platform::Engine engine;
    std::vector<std::string> lines;
    std::vector<nlohmann::ordered_json> calls;
};

TEST_F(NativeTest, AndroidShareStartsAChooserTitledWithTheSubject) {
    Tovi::AndroidNative::instance().Share("I reached week 5!", "Share your score");
    std::vector<std::string> steps;
    // A line with no method is listed under its field name, which puts constants such as
    // EXTRA_TEXT in order among the calls.
    for (const auto& c : calls) steps.push_back(c.value("method", c.value("field", "")));
    EXPECT_EQ(steps,
              (std::vector<std::string>{"<init>", "ACTION_SEND", "setAction", "setType", "EXTRA_TEXT",
                                        "putExtra", "currentActivity", "createChooser", "startActivity"}));
    // Counted from 0 in the list above, 7 is createChooser and 5 is putExtra.
    const auto& chooser = calls[7];
    EXPECT_EQ(chooser["args"][1],
              nlohmann::ordered_json::parse(R"({"type":"String","value":"Share your score"})"));
    EXPECT_EQ(calls[5]["args"][1]["value"], "I reached week 5!");
}

TEST_F(NativeTest, AndroidVibrateAsksTheServiceEachTime) {
    Tovi::AndroidNative::instance().Vibrate(60);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2]["args"][0], nlohmann::ordered_json::parse(R"({"type":"long","value":60})"));
}

TEST_F(NativeTest, DesktopForwardsToTheEditorBridge) {
    Tovi::Native::instance().Share("text", "subject");
    Tovi::Native::instance().Vibrate(500);
    Tovi::iOSNative::instance().Vibrate(500);
    Tovi::iOSNative::instance().Share("a", "b");
    // Four calls give three lines, as the iOS Vibrate logs nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"Dummy share called.\n Text: text, Subject: subject",
                                               "Dummy vibrate called.", "IOS SHARE"}));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
