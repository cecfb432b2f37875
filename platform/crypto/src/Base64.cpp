#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::crypto {
namespace {

// libcrypto takes int lengths; long inputs go through in pieces of whole groups.
constexpr std::size_t kEncodeChunk = std::size_t{3} << 20;
constexpr std::size_t kDecodeChunk = std::size_t{4} << 20;

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Number of "=" at the end; throws unless everything before them is in the alphabet.
std::size_t CheckedPadding(std::string_view text) {
    if (text.size() % 4 != 0)
        throw std::invalid_argument("Base64 text must be a multiple of 4 characters, got " +
                                    std::to_string(text.size()));
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    const std::string_view body = text.substr(0, text.size() - padding);
    const auto bad = std::find_if_not(body.begin(), body.end(), InAlphabet);
    if (bad != body.end())
        throw std::invalid_argument("Base64 text has an invalid character at offset " +
                                    std::to_string(bad - body.begin()));
    return padding;
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
    const std::size_t length = (bytes.size() + 2) / 3 * 4;
    // One more for the NUL that EVP_EncodeBlock writes after each piece.
    std::string text(length + 1, '\0');
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kEncodeChunk) {
        const std::size_t size = std::min(kEncodeChunk, bytes.size() - offset);
        written +=
            static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written),
                                                     bytes.data() + offset, static_cast<int>(size)));
    }
    text.resize(length);
    return text;
}

Bytes Base64Decode(std::string_view text) {
    const std::size_t padding = CheckedPadding(text);
    Bytes bytes(text.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += kDecodeChunk) {
        const std::size_t length = std::min(kDecodeChunk, text.size() - offset);
        const int produced = EVP_DecodeBlock(bytes.data() + written,
                                             reinterpret_cast<const unsigned char*>(text.data() + offset),
                                             static_cast<int>(length));
        if (produced < 0) throw std::invalid_argument("Base64 text could not be decoded");
        written += static_cast<std::size_t>(produced);
    }
    // Each "=" decoded as a zero byte that was never part of the data.
    bytes.resize(written - padding);
    return bytes;
}

}  // namespace platform::crypto
