#pragma once
// Text helpers: composite formatting, colour tags for the log, hexadecimal, compact numbers and
// joining texts.
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Tovi/util/CurrencyFormatter.h"
#include "Tovi/util/Int.h"
#include "Tovi/util/TextForm.h"
#include "platform/core/Math.h"

namespace Tovi {

// A colour of four byte channels, red, green, blue and alpha.
template <class C>
concept ByteColor = requires(const C& color) {
    requires std::same_as<std::remove_cv_t<decltype(color.r)>, std::uint8_t>;
    requires std::same_as<std::remove_cv_t<decltype(color.g)>, std::uint8_t>;
    requires std::same_as<std::remove_cv_t<decltype(color.b)>, std::uint8_t>;
    requires std::same_as<std::remove_cv_t<decltype(color.a)>, std::uint8_t>;
};

class String {
public:
    String() = delete;

    // Each {0}, {1} … of `input` replaced by the default text of that argument; {n,w} pads it
    // with blanks to w characters on the left, {n,-w} on the right, and {{ and }} stand for
    // braces. A malformed item or a ":format" throws std::invalid_argument; an index without an
    // argument throws std::out_of_range.
    template <HasTextForm... Args>
    static std::string format(std::string_view input, const Args&... results) {
        return format(input, std::vector<std::string>{textForm(results)...});
    }
    static std::string format(std::string_view input, std::span<const std::string> results);

    // "<color=#rrggbbaa>text</color>": each channel, clamped to 0..1, times 255 and rounded as
    // Int::round does, in two lowercase hexadecimal digits.
    static std::string color(std::string_view stringInput, const platform::Color& color);
    // The same from four byte channels.
    template <ByteColor C>
    static std::string color(std::string_view value, const C& color) {
        return String::color(value, toHex(Int::toInt(color.r), "") + toHex(Int::toInt(color.g), "") +
                                        toHex(Int::toInt(color.b), "") + toHex(Int::toInt(color.a), ""));
    }
    // The same with `color` written after the # as it is.
    static std::string color(std::string_view value, std::string_view color);

    // `value` in lowercase hexadecimal, at least two digits, followed by `result`; a negative
    // value is "-" and the digits of its magnitude.
    static std::string toHex(int value, std::string_view result);

    // A compact number: below 1000 the plain whole number; otherwise, with the row of `formats`
    // whose maxValue is the smallest above the value (the first on ties) and its unit of
    // maxValue ÷ 1000, the whole units, "." and three digits of the remainder in thousandths of
    // a unit, then the row's output ("1.234K", "2.500M"). Values that no row covers use the row
    // of the largest maxValue ("1500.000B"); with no row they stay plain. The double is first
    // rounded to a whole number, halves away from zero; NaN and the infinities give their
    // default text.
    static std::string toCurrency(double value, std::span<const CurrencyFormatter> formats);
    static std::string toCurrency(int value, std::span<const CurrencyFormatter> formats);

    // A key made of a display name: ASCII letters and digits kept, an 's' right after an
    // apostrophe or a double quote dropped, everything else removed, and '_' before a key that
    // begins with a digit ("Dragon's Egg" gives "DragonEgg").
    static std::string toKey(std::string_view input);

    static std::string endline(std::string_view value);
    // `insertor` + `value`.
    static std::string insertBefore(std::string_view value, std::string_view insertor);
    // `value` + `insertor`.
    static std::string insertAfter(std::string_view value, std::string_view insertor);
    // `before` + `value` + `after`.
    static std::string insert(std::string_view value, std::string_view before, std::string_view after);

private:
    // The digits of `value`, with a leading 0 below 16 when `doubleZero` is set.
    static std::string getHexString(std::uint32_t value, bool doubleZero);
};

}  // namespace Tovi
