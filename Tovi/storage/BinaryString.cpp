/*
 * Writes one string into a binary stream and reads it back; both directions must keep the same
 * order of header byte, four 32-bit integers, string record and end byte. Write appends each part
 * to one buffer. Read pulls the same parts through a Reader, whose position only moves forward,
 * and a mismatch goes to refuse, which throws, so a caller gets either the whole string or an
 * exception.
 */
#include "Tovi/storage/BinaryString.h"

#include <cstdint>
#include <stdexcept>

namespace Tovi::BinaryString {
namespace {

constexpr std::uint8_t kSerializationHeader = 0x00;
constexpr std::uint8_t kBinaryObjectString = 0x06;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kObjectId = 1;
// A length takes at most five groups of seven bits.
constexpr int kMaxLengthBytes = 5;

// Lowest byte first, whatever the machine's own byte order: 1 becomes 01 00 00 00 and -1 becomes
// FF FF FF FF.
void putInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

[[noreturn]] void refuse(const std::string& why) {
    throw std::runtime_error("not a one-string binary stream: " + why);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t byte(const char* what) {
        if (at_ >= bytes_.size()) refuse(std::string("it ends before the ") + what);
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::int32_t int32(const char* what) {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{byte(what)} << shift;
        return static_cast<std::int32_t>(bits);
    }
    void expectInt32(std::int32_t expected, const char* what) {
        if (int32(what) != expected) refuse(std::string("unexpected ") + what);
    }
    std::size_t length() {
        std::uint64_t value = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const std::uint8_t b = byte("string length");
            // The sum needs 64 bits because the fifth group is shifted by 28 and can reach bit 34,
            // which 32 bits would drop before the range check sees it. The bytes AC 02 give 44 +
            // (2 << 7) = 300.
            value |= std::uint64_t{b & 0x7Fu} << (7 * i);
            if ((b & 0x80) == 0) {
                if (value > 0x7FFFFFFF) refuse("the string length is out of range");
                return static_cast<std::size_t>(value);
            }
        }
        refuse("the string length runs over five bytes");
    }
    std::string text(std::size_t size) {
        // Compared by subtraction, which cannot wrap because at_ never passes the end.
        if (bytes_.size() - at_ < size) refuse("the string is cut short");
        std::string out(bytes_.substr(at_, size));
        at_ += size;
        return out;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::string Write(std::string_view text) {
    std::string out;
    out += static_cast<char>(kSerializationHeader);
    putInt32(out, kRootId);
    putInt32(out, kHeaderId);
    putInt32(out, kMajorVersion);
    putInt32(out, kMinorVersion);
    out += static_cast<char>(kBinaryObjectString);
    putInt32(out, kObjectId);
    // Seven bits per byte, lowest group first, with the top bit set on every byte but the last:
    // 300 is written AC 02, and the length of an empty text is a single 00.
    for (std::size_t rest = text.size();; rest >>= 7) {
        if (rest < 0x80) {
            out += static_cast<char>(rest);
            break;
        }
        out += static_cast<char>((rest & 0x7F) | 0x80);
    }
    out += text;
    out += static_cast<char>(kMessageEnd);
    return out;
}

std::string Read(std::string_view stream) {
    Reader in(stream);
    if (in.byte("header") != kSerializationHeader) refuse("no serialization header");
    const std::int32_t rootId = in.int32("root id");
    in.expectInt32(kHeaderId, "header id");
    in.expectInt32(kMajorVersion, "major version");
    in.expectInt32(kMinorVersion, "minor version");
    if (in.byte("root object") != kBinaryObjectString) refuse("its content is not a string");
    // Any root id is accepted as long as the string carries the same one; Write uses 1 for both.
    if (in.int32("object id") != rootId) refuse("the string is not the root object");
    const std::size_t size = in.length();
    std::string text = in.text(size);
    if (in.byte("message end") != kMessageEnd) refuse("no message end after the string");
    if (!in.atEnd()) refuse("bytes follow the message end");
    return text;
}

}  // namespace Tovi::BinaryString
