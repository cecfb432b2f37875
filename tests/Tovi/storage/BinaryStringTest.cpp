/*
 * Tests the stream that wraps one string as .NET's binary serialization does: a fixed 22-byte
 * prefix, a length, the text and an end byte. Write and Read are checked against exact bytes and
 * against each other, and damaged streams must make Read throw.
 */
#include "Tovi/storage/BinaryString.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tovitest {
namespace {

namespace BinaryString = Tovi::BinaryString;

// Header record (root 1, header -1, version 1.0), then BinaryObjectString with object id 1.
const std::string kPrefix(
    "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00", 22);

// Each length byte carries seven bits, with the top bit set while more follow. 300 is 2 × 128 +
// 44, so the low group 44 (0x2c) is written first as 0xac, then 0x02. The rows sit on both sides
// of the points where a byte is added, at 128 and 16384.
TEST(BinaryString, LengthIsSevenBitGroupsLowFirst) {
    const struct {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {0, std::string(1, '\x00')}, {1, "\x01"},         {127, "\x7f"},           {128, "\x80\x01"},
        {300, "\xac\x02"},           {16383, "\xff\x7f"}, {16384, "\x80\x80\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'A');
        const std::string stream = BinaryString::Write(text);
        EXPECT_EQ(stream, kPrefix + c.prefix + text + "\x0b");
        EXPECT_EQ(BinaryString::Read(stream), text);
    }
}

TEST(BinaryString, RefusesWhatIsNotOneString) {
    const std::string good = BinaryString::Write("abc");
    std::string wrongRecord = good;
    // Offset 17 is the record type that follows the 17-byte header.
    wrongRecord[17] = '\x0c';
    std::string otherId = good;
    // Offset 18 is the low byte of the object id, which becomes 2 while the header still names 1
    // as the root.
    otherId[18] = '\x02';
    std::string wrongVersion = good;
    wrongVersion[9] = '\x02';
    const struct {
        const char* name;
        std::string stream;
    } cases[] = {
        {"empty", ""},
        {"no header", good.substr(1)},
        {"other version", wrongVersion},
        {"not a string record", wrongRecord},
        {"string is not the root", otherId},
        {"cut in the header", good.substr(0, 10)},
        {"string cut short", good.substr(0, good.size() - 2)},
        {"no message end", good.substr(0, good.size() - 1)},
        {"bytes after the end", good + "x"},
        {"length over five bytes", kPrefix + "\xff\xff\xff\xff\xff\x01"},
        {"length larger than the stream", kPrefix + "\xff\xff\xff\xff\x07"},
    };
    // The last two rows part the length checks: one runs on into a sixth byte, the other fits in
    // five but claims 2147483647 bytes that the stream doesn't have.
    for (const auto& c : cases) EXPECT_THROW(BinaryString::Read(c.stream), std::runtime_error) << c.name;
}

}  // namespace
}  // namespace tovitest
