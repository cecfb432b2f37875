/*
 * Text helpers that build new strings and leave their input alone. Most of them end in insert,
 * which joins three pieces. A colour given as channels takes the longest path: each channel
 * becomes two digits through toHex, the four pairs are joined, and the overload that takes the
 * digits as text wraps them in a tag.
 */
#include "Tovi/util/String.h"

#include <cctype>

#include "Tovi/util/Float.h"

namespace Tovi {

std::string String::color(std::string_view stringInput, const platform::Color& color) {
    // Clamped, as channels outside 0..1 would give more than two digits and a tag the log cannot read.
    const auto channel = [](float c) { return toHex(Int::round(Float::clamp(c, 0, 1) * 255), ""); };
    // A string argument selects the text overload, so this does not call itself. Red 1, green 0,
    // blue 0, alpha 1 arrives there as "ff0000ff".
    return String::color(stringInput,
                         channel(color.r) + channel(color.g) + channel(color.b) + channel(color.a));
}

std::string String::color(std::string_view value, std::string_view color) {
    // The inner insert returns a temporary that lives until the outer call is done, so the view of
    // it stays valid.
    return insert(value, insert(color, "<color=#", ">"), "</color>");
}

std::string String::toHex(int value, std::string_view result) {
    // The sign is split off first because getHexString sees only magnitudes: -26 becomes 26, "1a",
    // then "-1a".
    if (value < 0) {
        // Unsigned, so that the smallest int has a magnitude too.
        return insert(getHexString(0u - static_cast<std::uint32_t>(value), true), "-", result);
    }
    return insertAfter(getHexString(static_cast<std::uint32_t>(value), true), result);
}

std::string String::getHexString(std::uint32_t value, bool doubleZero) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    // Digits come out lowest first, so each goes to the front: 26 gives 'a', then '1'. The body
    // runs once even for 0, which yields "0" rather than an empty text.
    do {
        text.insert(text.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    if (doubleZero && text.size() < 2) text.insert(text.begin(), '0');
    return text;
}

std::string String::endline(std::string_view value) {
    return insertAfter(value, "\n");
}

std::string String::insertBefore(std::string_view value, std::string_view insertor) {
    return insert(value, insertor, "");
}

std::string String::insertAfter(std::string_view value, std::string_view insertor) {
    return insert(value, "", insertor);
}

std::string String::toKey(std::string_view input) {
    const auto isAsciiLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    std::string out;
    for (size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        // Looks at the input, not at the output, because the quote itself is never copied to out.
        const bool afterQuote = i > 0 && (input[i - 1] == '\'' || input[i - 1] == '"');
        if ((c == 's' || c == 'S') && afterQuote) continue;
        if (isAsciiLetterOrDigit(c)) out += c;
    }
    // The cast matters: std::isdigit is undefined for negative char values, which bytes above 127
    // can be.
    const bool startsWithDigit = !input.empty() && std::isdigit(static_cast<unsigned char>(input[0]));
    return startsWithDigit ? "_" + out : out;
}

std::string String::insert(std::string_view value, std::string_view before, std::string_view after) {
    std::string text;
    text.reserve(before.size() + value.size() + after.size());
    text.append(before).append(value).append(after);
    return text;
}

}  // namespace Tovi
