#pragma once
// A stream in the .NET binary serialization format (MS-NRBF) that holds one string: the form of
// an encrypted record file.
#include <string>
#include <string_view>

namespace Tovi::BinaryString {

// Header record, the string as object 1, message end.
std::string Write(std::string_view text);
// The string of such a stream; throws std::runtime_error when the bytes are not one.
std::string Read(std::string_view stream);

}  // namespace Tovi::BinaryString
