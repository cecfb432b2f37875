#pragma once
// Failures reported by libcrypto, turned into exceptions.
#include <string_view>

namespace platform::crypto {

// Throws std::runtime_error with `what` and the reasons queued by libcrypto on this thread,
// leaving the queue empty for the next call.
[[noreturn]] void ThrowOpenSslError(std::string_view what);

}  // namespace platform::crypto
