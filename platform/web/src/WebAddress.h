#pragma once
// What may be handed to the desktop's handler for web addresses: an http or https address
// (the scheme in any case) with a host after "//", written in printable ASCII only, so no
// whitespace, control characters or unencoded text that a handler could read differently.
#include <string>
#include <string_view>

namespace platform {

bool IsWebAddress(std::string_view address);

// The address as it can go into one log line: bytes outside printable ASCII as \xNN.
std::string PrintableAddress(std::string_view address);

}  // namespace platform
