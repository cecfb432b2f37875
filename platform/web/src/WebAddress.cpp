/*
 * Decides whether a string is a plain http or https address and rewrites any string so that it
 * fits in a log line; both functions sort characters by the same ASCII test.
 */
#include "WebAddress.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

// Bytes from 0x80 up fail too: a signed char makes them negative, an unsigned one puts them above
// 0x7f.
bool printable(char c) {
    return c > ' ' && c < '\x7f';
}

// Only `text` is lowered, so `prefix` must be given in lowercase.
bool startsWithCaseless(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    if (!std::all_of(address.begin(), address.end(), printable)) return false;
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWithCaseless(address, scheme)) {
            const std::string_view rest = address.substr(scheme.size());
            return !rest.empty() && std::string_view("/?#").find(rest.front()) == std::string_view::npos;
        }
    return false;
}

std::string PrintableAddress(std::string_view address) {
    std::string out;
    for (char c : address) {
        if (printable(c) || c == ' ') {
            out += c;
        } else {
            // Room for a backslash, an x, two hex digits and the terminator. The cast below keeps
            // a negative char from being widened to eight digits.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            out += escaped;
        }
    }
    return out;
}

}  // namespace platform
