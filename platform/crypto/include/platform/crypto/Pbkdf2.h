#pragma once
// Password-based key derivation (PBKDF2 of RFC 2898) with HMAC-SHA1.
#include <cstddef>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// `length` bytes derived from `password` and `salt` in `iterations` rounds. Shorter outputs are
// prefixes of longer ones, so a key and an IV drawn one after the other from one derivation are
// the first bytes of a single call for their total length, split.
// Throws std::invalid_argument when `iterations` or `length` is not positive.
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);

}  // namespace platform::crypto
