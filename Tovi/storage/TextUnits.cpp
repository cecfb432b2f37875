#include "Tovi/storage/TextUnits.h"

namespace Tovi {
namespace {

// Calls unit(c) for each UTF-16 unit of the text, with c the character when it is ASCII and
// -1 otherwise. A byte that starts no valid sequence counts as one unit.
template <class F>
void forEachUnit(std::string_view utf8, F&& unit) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        int units = 1;
        if (lead >= 0xC0 && lead < 0xE0) {
            length = 2;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            units = 2;  // outside the basic plane: a surrogate pair
        }
        std::size_t taken = 1;
        while (taken < length && i + taken < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80)
            ++taken;
        if (taken < length) units = 1;
        for (int u = 0; u < units; ++u) unit(lead < 0x80 ? static_cast<int>(lead) : -1);
        i += taken;
    }
}

}  // namespace

std::size_t utf16Length(std::string_view utf8) {
    std::size_t count = 0;
    forEachUnit(utf8, [&](int) { ++count; });
    return count;
}

platform::crypto::Bytes asciiBytes(std::string_view utf8) {
    platform::crypto::Bytes bytes;
    bytes.reserve(utf8.size());
    forEachUnit(utf8,
                [&](int c) { bytes.push_back(c < 0 ? std::uint8_t{'?'} : static_cast<std::uint8_t>(c)); });
    return bytes;
}

}  // namespace Tovi
