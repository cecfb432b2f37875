// The same encryptions done by the openssl command-line tool, as a second opinion on key size,
// IV and padding handling.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "Hex.h"
#include "platform/crypto/AesCbc.h"

namespace platform::crypto {
namespace {

using test::ToHex;

class AesCbcOpensslTool : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP also returns from SetUp, so directory_ stays empty and TearDown has nothing
        // to remove.
        if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // chose.
        char pattern[] = "/tmp/lumbra-aes-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory_ = pattern;
    }
    void TearDown() override {
        if (!directory_.empty()) std::filesystem::remove_all(directory_);
    }

    // `openssl enc` with `options` over `input`.
    Bytes Tool(const std::string& options, const Bytes& input) {
        const auto in = directory_ / "in.bin", out = directory_ / "out.bin";
        // The temporary stream is closed at the end of this statement, so the input is fully on
        // disk before the command reads it.
        std::ofstream(in, std::ios::binary)
            .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        const std::string command =
            "openssl enc " + options + " -in " + in.string() + " -out " + out.string() + " 2>&1";
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream result(out, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(result), std::istreambuf_iterator<char>());
    }

    std::filesystem::path directory_;
};

// The standard fixes the output of mt19937, so a seed gives the same bytes on every platform and a
// failure can be repeated. Different seeds keep key, IV and text from being alike.
Bytes Sample(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

TEST_F(AesCbcOpensslTool, AgreesForEveryKeySizeAndPadding) {
    // Without padding the lengths are whole blocks, zero included. With PKCS#7 they lie at and
    // around block edges: 0, 15, 16 and 33 bytes encrypt to 16, 16, 32 and 48.
    const struct {
        std::size_t keySize;
        AesPadding padding;
        std::size_t length;
    } cases[] = {
        {16, AesPadding::None, 16},  {24, AesPadding::None, 64},  {32, AesPadding::None, 0},
        {32, AesPadding::None, 48},  {16, AesPadding::Pkcs7, 0},  {24, AesPadding::Pkcs7, 15},
        {32, AesPadding::Pkcs7, 16}, {32, AesPadding::Pkcs7, 33},
    };
    for (const auto& c : cases) {
        const std::string cipher = "-aes-" + std::to_string(c.keySize * 8) + "-cbc";
        SCOPED_TRACE(cipher + (c.padding == AesPadding::None ? " -nopad" : "") + ", " +
                     std::to_string(c.length) + " bytes");
        const Bytes key = Sample(c.keySize, 1), iv = Sample(16, 2), plaintext = Sample(c.length, 3);
        // The -K option takes the raw key in hex, so the tool derives nothing from a password and
        // both sides use the same key bytes.
        const std::string options = cipher + " -K " + ToHex(key) + " -iv " + ToHex(iv) +
                                    (c.padding == AesPadding::None ? " -nopad" : "");
        const Bytes theirs = Tool(options, plaintext);
        EXPECT_EQ(AesCbcEncrypt(key, iv, plaintext, c.padding), theirs);
        // Decrypts the tool's output and not our own, so a mistake made alike in both directions
        // cannot cancel out.
        EXPECT_EQ(AesCbcDecrypt(key, iv, theirs, c.padding), plaintext);
    }
}

TEST_F(AesCbcOpensslTool, AgreesOnZeroPaddedText) {
    const Bytes key = Sample(32, 4), iv = Sample(16, 5);
    // The text has 25 bytes and is filled up to 32, a whole number of blocks, as -nopad requires.
    const Bytes padded = ZeroPad(ToBytes("{\"isPolicyAccepted\":true}"));
    const std::string options = "-aes-256-cbc -K " + ToHex(key) + " -iv " + ToHex(iv) + " -nopad";
    EXPECT_EQ(AesCbcEncrypt(key, iv, padded, AesPadding::None), Tool(options, padded));
    // The other direction: the tool decrypts our output and gives back the zeros as well, since
    // neither side strips them.
    EXPECT_EQ(Tool(options + " -d", AesCbcEncrypt(key, iv, padded, AesPadding::None)), padded);
}

}  // namespace
}  // namespace platform::crypto
