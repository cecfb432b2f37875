/*
 * Turns hexadecimal text into bytes and bytes back into lower-case text, so that tests can compare
 * binary results as readable strings.
 */
#pragma once
// Hexadecimal spelling of bytes, as the published test vectors write them.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform::crypto::test {

inline Bytes FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("odd hex length");
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The high half of a byte comes first and a leading zero is kept, so 0x0c gives "0c" and the text
// is twice as long as the bytes.
inline std::string ToHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xf];
    }
    return hex;
}

}  // namespace platform::crypto::test
