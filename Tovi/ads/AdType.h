#pragma once
// The kinds of ad that requests name.
#include <cstdint>

namespace Tovi {

enum class AdType : std::int32_t { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2 };

}  // namespace Tovi
