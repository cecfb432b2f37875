#pragma once
// The line with which a one-time initialization announces itself: blue in the log.
#include <string_view>

namespace Tovi {

void Announce(std::string_view text);

}  // namespace Tovi
