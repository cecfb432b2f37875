#pragma once
// UTF-8 text measured and narrowed the way the settings were first authored: in UTF-16 code
// units, and as ASCII with "?" for every unit that is not ASCII.
#include <cstddef>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace Tovi {

std::size_t utf16Length(std::string_view utf8);
platform::crypto::Bytes asciiBytes(std::string_view utf8);

}  // namespace Tovi
