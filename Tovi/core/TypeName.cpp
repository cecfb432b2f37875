#include "Tovi/core/TypeName.h"

#include <string_view>

#include "platform/core/TypeInfo.h"

namespace Tovi {
namespace {

// The last "::"-separated part outside brackets, cut before its template arguments;
// "(anonymous namespace)::" counts as a namespace like any other.
std::string lastComponent(std::string_view full) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    const std::string_view name = full.substr(start);
    return std::string(name.substr(0, name.find('<')));
}

}  // namespace

std::string shortTypeName(const std::type_info& type) {
    return lastComponent(platform::readableTypeName(type));
}

}  // namespace Tovi
