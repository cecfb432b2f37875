/*
 * Tests AES-CBC encryption and decryption against published vectors, by round trips and with input
 * that has to be refused, and then the separate ZeroPad helper. The vectors pin the result itself,
 * while the round trips cover many lengths but would miss an error made alike in both directions.
 * Two kinds of failure are kept apart: arguments of a wrong size throw std::invalid_argument, and
 * ciphertext whose padding turns out bad throws std::runtime_error.
 */
#include "platform/crypto/AesCbc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "Hex.h"

namespace platform::crypto {
namespace {

using test::FromHex;
using test::ToHex;
using ::testing::HasSubstr;

// The same size and seed give the same bytes on each run, so a failing length can be tried again.
Bytes Sample(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// NIST SP 800-38A, F.2.1 to F.2.6: four blocks under the same IV.
constexpr std::string_view kNistIv = "000102030405060708090a0b0c0d0e0f";
constexpr std::string_view kNistPlaintext =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

// Both values are in hex, two digits to a byte. The length of the key alone decides between
// AES-128, AES-192 and AES-256.
struct NistCase {
    std::string_view key;
    std::string_view ciphertext;
};

const NistCase kNistCases[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
     "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

TEST(AesCbc, MatchesNistVectorsForEveryKeySize) {
    for (const NistCase& c : kNistCases) {
        // Four bits to a hex digit: 32 digits make a 128-bit key.
        SCOPED_TRACE(std::to_string(c.key.size() * 4) + "-bit key");
        const Bytes key = FromHex(c.key), iv = FromHex(kNistIv);
        // Four blocks are needed to test the chaining, because from the second on each depends on
        // the ciphertext before it. Comparing as hex makes a mismatch readable.
        EXPECT_EQ(ToHex(AesCbcEncrypt(key, iv, FromHex(kNistPlaintext), AesPadding::None)), c.ciphertext);
        EXPECT_EQ(ToHex(AesCbcDecrypt(key, iv, FromHex(c.ciphertext), AesPadding::None)), kNistPlaintext);
    }
}

// Lengths 0 to 49 take in the block edges at 0, 16, 32 and 48 with the lengths next to them. With
// PKCS#7, 15 bytes become 16, 16 become 32 and 49 become 64.
TEST(AesCbc, RoundTripsEveryLengthAroundBlockEdges) {
    const Bytes iv = Sample(16, 1);
    for (const std::size_t keySize : {16u, 24u, 32u}) {
        const Bytes key = Sample(keySize, 2);
        for (std::size_t length = 0; length <= 49; ++length) {
            SCOPED_TRACE("key " + std::to_string(keySize) + ", length " + std::to_string(length));
            const Bytes plaintext = Sample(length, static_cast<unsigned>(length));
            const Bytes padded = AesCbcEncrypt(key, iv, plaintext, AesPadding::Pkcs7);
            // PKCS#7 always adds 1 to 16 bytes, a whole block when the input is already whole.
            EXPECT_EQ(padded.size(), (length / 16 + 1) * 16);
            EXPECT_EQ(AesCbcDecrypt(key, iv, padded, AesPadding::Pkcs7), plaintext);
            // Without padding only whole blocks are accepted, and the output is as long as the
            // input, so length 0 gives an empty result.
            if (length % 16 == 0) {
                const Bytes raw = AesCbcEncrypt(key, iv, plaintext, AesPadding::None);
                EXPECT_EQ(raw.size(), length);
                EXPECT_EQ(AesCbcDecrypt(key, iv, raw, AesPadding::None), plaintext);
            }
        }
    }
}

// The text has 17 bytes, so PKCS#7 adds 15 bytes of value 15 to reach 32. Decrypting with None has
// to return these too and not strip them.
TEST(AesCbc, DecryptWithoutPaddingKeepsEveryByte) {
    const Bytes key = Sample(32, 3), iv = Sample(16, 4);
    const Bytes padded = AesCbcEncrypt(key, iv, ToBytes("seventeen bytes!!"), AesPadding::Pkcs7);
    const Bytes raw = AesCbcDecrypt(key, iv, padded, AesPadding::None);
    ASSERT_EQ(raw.size(), 32u);
    EXPECT_EQ(ToText(ByteView(raw).first(17)), "seventeen bytes!!");
    EXPECT_EQ(raw.back(), 15);
}

// Encrypting a block of zeros without padding gives ciphertext of a valid size that decrypts to a
// bad padding byte, so the size checks pass and only the padding check can fail.
TEST(AesCbc, BadPkcs7PaddingIsARuntimeError) {
    const Bytes key = Sample(32, 5), iv = Sample(16, 6);
    // A last byte of zero is never valid PKCS#7 padding.
    const Bytes ciphertext = AesCbcEncrypt(key, iv, Bytes(16, 0), AesPadding::None);
    EXPECT_THROW(AesCbcDecrypt(key, iv, ciphertext, AesPadding::Pkcs7), std::runtime_error);
    // The failure leaves nothing behind to break the next call on this thread.
    EXPECT_EQ(AesCbcDecrypt(key, iv, ciphertext, AesPadding::None), Bytes(16, 0));
}

// One call that has to be refused. The field mentions is a piece of text that the error message
// must contain, so the error is shown to be about the right argument.
struct BadArguments {
    const char* name;
    std::size_t keySize;
    std::size_t ivSize;
    std::size_t length;
    AesPadding padding;
    bool encrypt;
    const char* mentions;
};

TEST(AesCbc, RejectsKeysIvsAndLengthsItCannotTake) {
    // Each row breaks a single rule and keeps the other arguments valid, so no other check can be
    // the one that throws. PKCS#7 ciphertext holds at least one block, which is why an empty one
    // is refused there, though it is accepted without padding.
    const BadArguments cases[] = {
        {"empty key", 0, 16, 16, AesPadding::None, true, "key"},
        {"15-byte key", 15, 16, 16, AesPadding::Pkcs7, true, "key"},
        {"20-byte key", 20, 16, 16, AesPadding::None, false, "key"},
        {"33-byte key", 33, 16, 16, AesPadding::Pkcs7, false, "key"},
        {"64-byte key", 64, 16, 16, AesPadding::None, true, "key"},
        {"empty IV", 32, 0, 16, AesPadding::None, true, "IV"},
        {"15-byte IV", 32, 15, 16, AesPadding::Pkcs7, false, "IV"},
        {"32-byte IV", 32, 32, 16, AesPadding::None, false, "IV"},
        {"partial block, no padding", 32, 16, 17, AesPadding::None, true, "multiple of 16"},
        {"partial ciphertext block", 16, 16, 15, AesPadding::None, false, "multiple of 16"},
        {"partial ciphertext block with PKCS#7", 24, 16, 31, AesPadding::Pkcs7, false, "multiple of 16"},
        {"empty ciphertext with PKCS#7", 32, 16, 0, AesPadding::Pkcs7, false, "empty"},
    };
    for (const BadArguments& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes key(c.keySize, 1), iv(c.ivSize, 2), input(c.length, 3);
        try {
            c.encrypt ? AesCbcEncrypt(key, iv, input, c.padding) : AesCbcDecrypt(key, iv, input, c.padding);
            // Does not end the test, so the remaining rows still run. An exception of another type
            // is not caught below and fails the test as a whole.
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.mentions));
        }
    }
}

// Unlike PKCS#7, this adds nothing to data that is already whole, and an empty input stays empty.
// The length is not stored, so zeros at the end of the data cannot be told from the filling
// afterwards.
TEST(ZeroPad, FillsTheLastBlockWithZerosAndLeavesWholeBlocks) {
    const struct {
        std::size_t length;
        std::size_t padded;
    } cases[] = {{0, 0}, {1, 16}, {15, 16}, {16, 16}, {17, 32}, {32, 32}, {33, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        // The data bytes are not zero, so a data byte that was overwritten or a filling that
        // starts too early would show.
        const Bytes data(c.length, 0xab);
        const Bytes padded = ZeroPad(data);
        ASSERT_EQ(padded.size(), c.padded);
        EXPECT_EQ(Bytes(padded.begin(), padded.begin() + static_cast<long>(c.length)), data);
        EXPECT_EQ(Bytes(padded.begin() + static_cast<long>(c.length), padded.end()),
                  Bytes(c.padded - c.length, 0));
    }
}

}  // namespace
}  // namespace platform::crypto
