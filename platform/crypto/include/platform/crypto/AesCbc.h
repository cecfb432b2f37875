#pragma once
// AES in CBC mode with a 128, 192 or 256-bit key (chosen by the key's size) and a one-block IV.
#include <cstddef>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

inline constexpr std::size_t kAesBlockSize = 16;

enum class AesPadding {
    None,   // the caller hands whole blocks; nothing is added or removed
    Pkcs7,  // 1 to 16 bytes of padding added on encryption, checked and removed on decryption
};

// Throw std::invalid_argument for a key that is not 16, 24 or 32 bytes, an IV that is not 16 bytes,
// or an input whose length the padding cannot take (with None: not whole blocks; decrypting: not
// whole blocks, or empty with Pkcs7). Decrypting with Pkcs7 throws std::runtime_error when the
// padding is not valid, which is also how a wrong key usually shows.
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plaintext, AesPadding padding);
Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView ciphertext, AesPadding padding);

// `data` followed by zero bytes up to the next whole block; whole blocks, and nothing, stay as they are.
Bytes ZeroPad(ByteView data);

}  // namespace platform::crypto
