/*
 * Pins down the placeholder language of String::format: numbered items, alignment, doubled braces
 * and the two kinds of failure. Arguments become text by type, including types that bring their
 * own text, and are then inserted in a single pass over the pattern. A malformed pattern throws
 * invalid_argument, while a well-formed index with no argument behind it throws out_of_range.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Tovi/util/DateTime.h"
#include "Tovi/util/String.h"

namespace lumbra_test {

enum class Network { Orbis, Admob };
// Lives in the same namespace as the enum so that argument-dependent lookup finds it from inside
// format.
std::string ToString(Network network) {
    return network == Network::Orbis ? "Orbis" : "Admob";
}

}  // namespace lumbra_test

namespace {

using Tovi::String;

TEST(StringFormat, PlaceholdersTakeTheArgumentsText) {
    EXPECT_EQ(String::format("{0} Initialized", "Device"), "Device Initialized");
    EXPECT_EQ(String::format("{1}-{0}-{1}", std::string("a"), "b"), "b-a-b");
    EXPECT_EQ(String::format("File saved, event {0}\n{1}", "OnApplicationQuit", "/data/(Audio).ea"),
              "File saved, event OnApplicationQuit\n/data/(Audio).ea");
    EXPECT_EQ(String::format("{0} {1} {2} {3} {4}", 42, 2.5f, true, 1.0 / 3, 'c'),
              "42 2.5 True 0.333333333333333 c");
    EXPECT_EQ(String::format("Width: {0}, Height: {1}, Aspect: {2}", 1920.0f, 1080.0f, 1920.0f / 1080.0f),
              "Width: 1920, Height: 1080, Aspect: 1.777778");
    EXPECT_EQ(String::format("no items"), "no items");
    EXPECT_EQ(String::format(""), "");
}

// Inserted text is not scanned again: an argument of {1} stays as it is, and two adjacent closing
// braces from arguments do not collapse into one.
TEST(StringFormat, ArgumentsAreNotFormattedAgain) {
    EXPECT_EQ(String::format("{0}", "{1}"), "{1}");
    EXPECT_EQ(String::format("{0}{0}", "}"), "}}");
}

TEST(StringFormat, ValuesWithTheirOwnText) {
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second.
    EXPECT_EQ(String::format("at {0}", Tovi::DateTime(90061)), "at 1/0/0/1:1:1");
    EXPECT_EQ(String::format("network {0}", lumbra_test::Network::Admob), "network Admob");
}

TEST(StringFormat, DoubledBracesAndAlignment) {
    EXPECT_EQ(String::format("{{0}} {0}", "x"), "{0} x");
    EXPECT_EQ(String::format("}}{{"), "}{");
    // The number after the comma is a minimum width: positive pads on the left, negative on the
    // right, and longer text is never cut.
    EXPECT_EQ(String::format("[{0,5}]", "ab"), "[   ab]");
    EXPECT_EQ(String::format("[{0,-5}]", "ab"), "[ab   ]");
    EXPECT_EQ(String::format("[{0, -4 }]", 7), "[7   ]");
    EXPECT_EQ(String::format("[{0,1}]", "abc"), "[abc]");
    EXPECT_EQ(String::format("[{0 }]", "a"), "[a]");
}

TEST(StringFormat, ArgumentList) {
    const std::vector<std::string> results{"zero", "one"};
    EXPECT_EQ(String::format("{1} {0}", results), "one zero");
}

TEST(StringFormat, MalformedItemsThrow) {
    // Spaces are accepted after the index but not before it, and format specifiers such as F2 are
    // refused. The huge index counts as malformed, not as a missing argument.
    for (const char* input : {"{", "}", "a}b", "{a}", "{0", "{-1}", "{ 0}", "{0,}", "{0,x}", "{0:F2}",
                              "{1000000}", "{0,1000000}"}) {
        EXPECT_THROW(String::format(input, "x", "y"), std::invalid_argument) << input;
    }
}

TEST(StringFormat, IndexWithoutArgumentIsOutOfRange) {
    EXPECT_THROW(String::format("{2}", "x", "y"), std::out_of_range);
    EXPECT_THROW(String::format("{0}"), std::out_of_range);
}

}  // namespace
