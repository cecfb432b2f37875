/*
 * Checks that Encrypt turns text into Base64 of 16-byte blocks and Decrypt turns it back, with the
 * key material taken from the Device settings at each call. The fixture supplies these settings,
 * and the last test changes them between calls.
 */
#include "Tovi/storage/Cryptography.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "StoreFixture.h"

namespace tovitest {
namespace {

using Tovi::Cryptography;

using CryptographyTest = StoreTest;

// One block of 16 bytes makes 24 Base64 characters. 17 bytes are padded to 32, which makes 44,
// while exactly 16 add no block of padding. Empty text has no block and stays empty.
TEST_F(CryptographyTest, CiphertextIsWholeBlocksOfZeroPaddedUtf8) {
    const struct {
        std::string input;
        std::size_t base64Length;
    } cases[] = {
        {"", 0},
        {"a", 24},
        {std::string(16, 'a'), 24},
        {std::string(17, 'a'), 44},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 24},  // 8 characters, 16 bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const std::string encrypted = Cryptography::Encrypt(c.input);
        EXPECT_EQ(encrypted.size(), c.base64Length);
        EXPECT_EQ(Cryptography::Decrypt(encrypted), c.input);
    }
    EXPECT_EQ(Cryptography::Decrypt(""), "");
}

// The padding is zero bytes too, so Decrypt can't tell it from zeros at the end of the text and
// drops both. The explicit lengths keep the literals from ending at their first zero.
TEST_F(CryptographyTest, TrailingNulCharactersAreLostOthersKept) {
    EXPECT_EQ(Cryptography::Decrypt(Cryptography::Encrypt(std::string("ab\0\0", 4))), "ab");
    EXPECT_EQ(Cryptography::Decrypt(Cryptography::Encrypt(std::string("a\0b", 3))), std::string("a\0b", 3));
}

TEST_F(CryptographyTest, TextThatIsNotBase64OfWholeBlocksIsRefused) {
    // The second and third are valid Base64 but hold 3 and 17 bytes, neither a multiple of 16.
    for (const char* text : {"not base64!", "QUJD", "QUJDREVGR0hJSktMTU5PUFE="})
        EXPECT_THROW(Cryptography::Decrypt(text), std::invalid_argument) << text;
}

TEST_F(CryptographyTest, EachCallReadsTheKeyMaterialAfresh) {
    const std::string json = R"({"enableMusic":true})";
    const std::string encrypted = Cryptography::Encrypt(json);
    settings().passwordHash("AnotherPassword12345");
    EXPECT_NE(Cryptography::Encrypt(json), encrypted);
    EXPECT_NE(Cryptography::Decrypt(encrypted), json);
    // A vector of the wrong length is refused with an exception when it is used, not when it is
    // set.
    settings().viKey("short");
    EXPECT_THROW(Cryptography::Encrypt(json), std::invalid_argument);
}

}  // namespace
}  // namespace tovitest
