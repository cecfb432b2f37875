/*
 * Checks the small string builders: hexadecimal text, colour tags for the log, and joining
 * helpers. Colours can be given as floats, as bytes or as ready text, and all three end up in the
 * same tag form, which Log::renderColourTags then either strips or turns into terminal colours.
 */
#include "Tovi/util/String.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace {

using Tovi::String;

// The second argument is text that the digits are put in front of. Negative numbers are a minus
// sign and the padded magnitude; the smallest int matters because its magnitude does not fit in an
// int.
TEST(StringToHex, AtLeastTwoLowercaseDigitsBeforeTheResult) {
    struct Case {
        int value;
        const char* expected;
    };
    const Case cases[] = {{0, "00"},    {10, "0a"},     {15, "0f"},
                          {16, "10"},   {128, "80"},    {255, "ff"},
                          {256, "100"}, {4096, "1000"}, {std::numeric_limits<int>::max(), "7fffffff"},
                          {-10, "-0a"}, {-255, "-ff"},  {std::numeric_limits<int>::min(), "-80000000"}};
    for (const Case& c : cases) EXPECT_EQ(String::toHex(c.value, ""), c.expected) << c.value;
    EXPECT_EQ(String::toHex(10, "ff"), "0aff");
}

TEST(StringColor, FloatColourAsEightHexDigits) {
    struct Case {
        platform::Color color;
        const char* expected;
    };
    // Channels are scaled by 255 and rounded: 0.5 gives 127.5 and becomes 80, 0.003 gives 0.765
    // and becomes 01, 0.001 gives 0.255 and becomes 00.
    const Case cases[] = {
        {{1, 0, 0, 1}, "<color=#ff0000ff>text</color>"},
        {{0, 0, 1, 1}, "<color=#0000ffff>text</color>"},
        {{0.2f, 0.4f, 0.6f, 0.8f}, "<color=#336699cc>text</color>"},
        {{0.5f, 0.5f, 0.5f, 1}, "<color=#808080ff>text</color>"},
        {{0.001f, 0.003f, 0, 0}, "<color=#00010000>text</color>"},
        // Channels outside 0..1 are held to it, NaN counts as 0.
        {{2, -1, std::numeric_limits<float>::quiet_NaN(), 1.5f}, "<color=#ff0000ff>text</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(String::color("text", c.color), c.expected);
}

TEST(StringColor, TheLogReadsTheTag) {
    const std::string line = String::color("Device Initialized", platform::Color{0, 0, 1, 1});
    EXPECT_EQ(platform::Log::renderColourTags(line, false), "Device Initialized");
    EXPECT_EQ(platform::Log::renderColourTags(line, true), "\x1b[38;2;0;0;255mDevice Initialized\x1b[0m");
}

// Declared in this test, so String::color cannot know the type by name; it has to accept it
// through its r, g, b and a members.
struct Color32 {
    std::uint8_t r, g, b, a;
};

TEST(StringColor, ByteColourAndGivenText) {
    EXPECT_EQ(String::color("x", Color32{255, 0, 10, 128}), "<color=#ff000a80>x</color>");
    EXPECT_EQ(String::color("x", Color32{0, 0, 0, 0}), "<color=#00000000>x</color>");
    // Text given as the colour goes into the tag unchanged, with its case and length kept, even at
    // three digits.
    EXPECT_EQ(String::color("SHOW BANNER_TOP", "FF0000"), "<color=#FF0000>SHOW BANNER_TOP</color>");
    EXPECT_EQ(String::color("", "abc"), "<color=#abc></color>");
}

TEST(StringJoin, EndlineAndInserts) {
    EXPECT_EQ(String::endline("line"), "line\n");
    EXPECT_EQ(String::insertBefore("Device", "(Record)"), "(Record)Device");
    EXPECT_EQ(String::insertAfter("(Record)", ".ea"), "(Record).ea");
    EXPECT_EQ(String::insert("PlayerPrefs", "(", ")"), "(PlayerPrefs)");
    EXPECT_EQ(String::insert("", "", ""), "");
}

}  // namespace
