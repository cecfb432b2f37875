/*
 * Checks through the trace that each vibration reaches Java's vibrate with its duration typed as a
 * long.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Tovi/util/Vibration.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace {

TEST(Vibration, LaneHitsAskTheVibratorForAJavaLong) {
    platform::Log::quiet(true);
    std::vector<nlohmann::ordered_json> vibrations;
    platform::Trace::sink([&](const nlohmann::ordered_json& line) {
        // The empty default lets "java" lines without a method pass unmatched.
        if (line["ev"] == "java" && line.value("method", "") == "vibrate") vibrations.push_back(line["args"]);
    });
    Vibration::Vibrate(200);
    Vibration::Vibrate(60);
    // The sink refers to the local list, so it is removed before that list goes.
    platform::Trace::sink({});
    platform::Log::quiet(false);
    ASSERT_EQ(vibrations.size(), 2u);
    EXPECT_EQ(vibrations[0], nlohmann::ordered_json::parse(R"([{"type":"long","value":200}])"));
    EXPECT_EQ(vibrations[1], nlohmann::ordered_json::parse(R"([{"type":"long","value":60}])"));
    EXPECT_TRUE(Vibration::HasVibrator());
}

}  // namespace
