#pragma once
// Byte strings for the ciphers and codecs, and UTF-8 text as bytes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// UTF-8 text and its bytes are the same sequence; these only change the container.
Bytes ToBytes(std::string_view text);
std::string ToText(ByteView bytes);

}  // namespace platform::crypto
