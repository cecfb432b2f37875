#pragma once
// Base64 with the standard alphabet of RFC 4648 ("+" and "/"), "=" padding and no line breaks.
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

std::string Base64Encode(ByteView bytes);

// Throws std::invalid_argument for text that is not whole groups of four characters of the
// alphabet, with at most two "=" and only at the end. Whitespace is not skipped.
Bytes Base64Decode(std::string_view text);

}  // namespace platform::crypto
