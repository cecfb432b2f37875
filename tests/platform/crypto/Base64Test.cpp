/*
 * Checks Base64Encode and Base64Decode against fixed pairs, against each other and against
 * malformed text. The fixed pairs pin both directions, the round trip adds byte values and lengths
 * the pairs leave out, and malformed text has to throw std::invalid_argument.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace platform::crypto {
namespace {

struct Pair {
    std::string_view bytes;
    std::string_view text;
};

// RFC 4648 section 10, and the two characters where the standard and URL-safe alphabets differ.
const Pair kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xfb\xff", "+/8="},
};

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
    for (const Pair& p : kVectors) {
        SCOPED_TRACE(std::string(p.text));
        EXPECT_EQ(Base64Encode(ToBytes(p.bytes)), p.text);
        EXPECT_EQ(Base64Decode(p.text), ToBytes(p.bytes));
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
    // Lengths 253 to 256 leave 1, 2, 0 and 1 bytes after the last whole group of three, and only
    // 256 takes in byte 0xff. At 253 the text is (253 + 2) / 3 * 4 = 340 characters, padding
    // included.
    for (std::size_t length = 253; length <= 256; ++length) {
        const Bytes bytes(all.begin(), all.begin() + static_cast<long>(length));
        const std::string text = Base64Encode(bytes);
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
}

TEST(Base64, RejectsTextThatIsNotBase64) {
    // Entries such as "Zm 9" and "Zm9-" are exactly four characters long, so a length check alone
    // would let them through.
    const char* cases[] = {
        "A",        "Zg=",  "Zm9vY",              // not whole groups of four
        "Zg",       "Zm8",                        // padding left off
        "====",     "A===", "Zm=v",               // "=" where data belongs
        "Zg==Zg==",                               // padding before the end
        "Zm9\n",    "Zm 9", " Zm9",  "Zm9v    ",  // whitespace
        "Zm9-",     "Zm9_",                       // URL-safe alphabet
        "Zm9\xc3",                                // outside ASCII
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Base64Decode(text), std::invalid_argument);
    }
}

}  // namespace
}  // namespace platform::crypto
