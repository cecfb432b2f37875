// Encrypted record files as an independent implementation sees them: the binary stream laid out
// byte by byte, and the openssl command-line tool deriving the key, decoding the Base64 and
// decrypting, in both directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "StoreFixture.h"
#include "Tovi/storage/File.h"

namespace tovitest {
namespace {

using Tovi::File;

// Each byte goes through unsigned char first, because a plain char may be signed and a byte such
// as 0xEC would then shift to a negative index into the digits. The byte 0xEC gives "ec", high
// half first, as the -K and -iv arguments expect.
std::string hexOf(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0xf];
    }
    return hex;
}

// Least significant byte first, whatever the byte order of the machine: 1 gives 01 00 00 00 and -1
// gives four bytes of FF. The cast to unsigned keeps the shifts free of the sign.
std::string int32Bytes(std::int32_t value) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xff);
    return out;
}

class OpensslInterop : public StoreTest {
protected:
    // The kdf command is probed before anything else, so a machine whose openssl lacks it skips
    // these tests rather than failing them. Encryption has to be on before a test opens its
    // record, since that is when the file is read or first written.
    void SetUp() override {
        if (std::system("openssl kdf -help > /dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl kdf command";
        settings().encrypt(true);
    }

    std::filesystem::path work(std::string_view name) const { return scratch_.path() / name; }

    // A failed ASSERT leaves only this helper, not the test that called it, so later steps still
    // run and may report missing files as well. The command is printed on failure so it can be
    // repeated by hand.
    void openssl(const std::string& arguments) {
        const std::string command = "openssl " + arguments + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // PBKDF2-HMAC-SHA1, 1000 rounds, 32 bytes, from the settings' password and salt.
    std::string keyHex() {
        openssl("kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:" + settings().passwordHash() +
                " -kdfopt salt:" + settings().saltKey() + " -kdfopt iter:1000 -binary -out " +
                work("key").string() + " PBKDF2");
        return hexOf(ReadBytes(work("key")));
    }
    // The IV is the setting's own characters taken as bytes, with no derivation, unlike the key.
    std::string ivHex() { return hexOf(settings().viKey()); }

    // With -nopad the tool neither adds nor strips padding: on encryption the input must already
    // fill whole 16-byte blocks, and on decryption the store's zero bytes stay visible to the
    // test.
    std::string aes(const std::string& direction) {
        return "enc " + direction + " -aes-256-cbc -K " + keyHex() + " -iv " + ivHex() + " -nopad";
    }

    // Intermediate files stay apart from the data directory, which holds the store's own records.
    TemporaryDirectory scratch_;
};

TEST_F(OpensslInterop, AWrittenRecordIsAOneStringStreamThatOpensslDecrypts) {
    const auto journal = File::Open<Journal>("");
    journal->count = 21;
    journal->title = "a title long enough for a length of two bytes: " + std::string(80, '~');
    engine_.SendApplicationQuit();
    const std::string expectedJson = R"({"count":21,"title":")" + journal->title + R"(","marks":[]})";

    const std::string stream = ReadBytes(journal->path());
    const struct {
        std::size_t offset;
        // The zero byte is built with a count, because a literal "\x00" converts to an empty
        // string and the comparison would then check nothing.
        std::string bytes;
        const char* meaning;
    } layout[] = {
        {0, std::string(1, '\x00'), "SerializationHeaderRecord"},
        {1, int32Bytes(1), "root id"},
        {5, int32Bytes(-1), "header id"},
        {9, int32Bytes(1), "major version"},
        {13, int32Bytes(0), "minor version"},
        {17, "\x06", "BinaryObjectString"},
        {18, int32Bytes(1), "object id"},
    };
    // The fixed part takes 22 bytes and the length two more. Stopping here on a shorter stream
    // keeps the substr calls below from throwing.
    ASSERT_GT(stream.size(), 24u);
    for (const auto& field : layout)
        EXPECT_EQ(stream.substr(field.offset, field.bytes.size()), field.bytes) << field.meaning;

    // Base64 of the 176 ciphertext bytes that 161 bytes of JSON pad to: 236 characters, 0xEC 0x01.
    ASSERT_EQ(expectedJson.size(), 161u);
    // The length is stored seven bits at a time, lowest first, with the top bit set while more
    // follow: 236 is 1 * 128 + 108, so 108 + 128 = 0xEC, then 0x01.
    EXPECT_EQ(stream.substr(22, 2), "\xec\x01");
    const std::size_t length = 236;
    ASSERT_EQ(stream.size(), 24 + length + 1);
    EXPECT_EQ(stream.back(), '\x0b') << "MessageEnd";

    WriteBytes(work("b64"), stream.substr(24, length));
    openssl("base64 -d -A -in " + work("b64").string() + " -out " + work("ct").string());
    openssl(aes("-d") + " -in " + work("ct").string() + " -out " + work("pt").string());
    const std::string plaintext = ReadBytes(work("pt"));
    ASSERT_EQ(plaintext.size(), 176u);
    EXPECT_EQ(plaintext.substr(0, expectedJson.size()), expectedJson);
    // The JSON is filled up with 15 zero bytes to 176, the next multiple of 16.
    EXPECT_EQ(plaintext.substr(expectedJson.size()), std::string(176 - expectedJson.size(), '\0'));
}

TEST_F(OpensslInterop, AFileThatOpensslEncryptedIsRead) {
    std::string json = R"({"count":34,"title":"made by the tool","marks":[4,5]})";
    // Rounds up to whole blocks with zero bytes, as the store does: these 53 bytes become 64,
    // whose Base64 takes 88 characters.
    json.resize((json.size() + 15) / 16 * 16, '\0');
    WriteBytes(work("pt"), json);
    openssl(aes("-e") + " -in " + work("pt").string() + " -out " + work("ct").string());
    openssl("base64 -A -in " + work("ct").string() + " -out " + work("b64").string());
    const std::string base64 = ReadBytes(work("b64"));
    // Below 128 the length fits the single byte written into the stream below; a longer text would
    // need a second one.
    ASSERT_LT(base64.size(), 128u);

    const std::string stream = std::string(1, '\x00') + int32Bytes(1) + int32Bytes(-1) + int32Bytes(1) +
                               int32Bytes(0) + "\x06" + int32Bytes(1) + static_cast<char>(base64.size()) +
                               base64 + "\x0b";
    WriteBytes(dataPath("(storetest.Journal).ea"), stream);

    const auto journal = File::Open<Journal>("");
    EXPECT_EQ(journal->count, 34);
    EXPECT_EQ(journal->title, "made by the tool");
    EXPECT_EQ(journal->marks, (std::vector<int>{4, 5}));
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
}  // namespace tovitest
