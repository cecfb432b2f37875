/*
 * Derives a key of the asked length with libcrypto's PBKDF2 over HMAC-SHA1. Arguments out of range
 * throw std::invalid_argument; a failure inside libcrypto goes through ThrowOpenSslError and comes
 * out as std::runtime_error.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "OpenSslError.h"

namespace platform::crypto {
namespace {

// libcrypto takes int lengths, so a size above INT_MAX throws here, with `what` naming the
// argument, instead of being narrowed to a wrong value.
int IntLength(std::size_t size, const char* what) {
    if (size > INT_MAX) throw std::invalid_argument(std::string("PBKDF2 ") + what + " is too long");
    return static_cast<int>(size);
}

}  // namespace

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
    if (iterations < 1)
        throw std::invalid_argument("PBKDF2 needs at least one iteration, got " + std::to_string(iterations));
    if (length == 0) throw std::invalid_argument("PBKDF2 output length must be positive");
    // An empty span may hold a null pointer; libcrypto gets a real one either way.
    static const unsigned char kNothing = 0;
    Bytes key(length);
    // PKCS5_PBKDF2_HMAC returns 1 on success; any other result throws, so an unfinished key is not
    // returned.
    if (PKCS5_PBKDF2_HMAC(password.empty() ? reinterpret_cast<const char*>(&kNothing)
                                           : reinterpret_cast<const char*>(password.data()),
                          IntLength(password.size(), "password"), salt.empty() ? &kNothing : salt.data(),
                          IntLength(salt.size(), "salt"), iterations, EVP_sha1(), IntLength(length, "output"),
                          key.data()) != 1)
        ThrowOpenSslError("PBKDF2-HMAC-SHA1 failed");
    return key;
}

}  // namespace platform::crypto
