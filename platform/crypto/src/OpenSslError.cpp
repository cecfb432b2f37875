/*
 * Builds one exception message from the caller's text and libcrypto's queued errors, oldest first.
 */
#include "OpenSslError.h"

#include <openssl/err.h>

#include <stdexcept>
#include <string>

namespace platform::crypto {

void ThrowOpenSslError(std::string_view what) {
    std::string message(what);
    // ERR_get_error removes the entry it returns and gives 0 once the queue is empty.
    for (unsigned long code = ERR_get_error(); code != 0; code = ERR_get_error()) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        message += "; ";
        message += reason;
    }
    throw std::runtime_error(message);
}

}  // namespace platform::crypto
