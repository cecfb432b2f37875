/*
 * Shortens large numbers to a whole part, three decimals and a suffix. Both toCurrency overloads
 * go through compact, which asks rowFor for the matching row and prints its parts with wholeText.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "Tovi/util/String.h"

namespace Tovi {
namespace {

std::string wholeText(double whole) {
    // The largest double has 309 digits in fixed notation, so any whole value fits with its sign.
    char buffer[320];
    // Adding 0 turns a -0 into 0.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, whole + 0.0, std::chars_format::fixed);
    return std::string(buffer, written.ptr);
}

// The row with the smallest maxValue above `value`, the first on ties; else the row with the
// largest maxValue, if it is positive; else none.
const CurrencyFormatter* rowFor(double value, std::span<const CurrencyFormatter> formats) {
    const CurrencyFormatter* covering = nullptr;
    const CurrencyFormatter* largest = nullptr;
    for (const CurrencyFormatter& row : formats) {
        // The comparison is strict, so a value equal to maxValue moves on to the next row: with
        // rows of 1e6 "K" and 1e9 "M", 1000000 becomes "1.000M".
        if (row.maxValue > value && (!covering || row.maxValue < covering->maxValue)) covering = &row;
        if (!largest || row.maxValue > largest->maxValue) largest = &row;
    }
    if (covering) return covering;
    // A largest maxValue of 0 or less is refused, since compact divides by a unit derived from it.
    return largest && largest->maxValue > 0 ? largest : nullptr;
}

std::string compact(double value, std::span<const CurrencyFormatter> formats) {
    if (!std::isfinite(value)) return textForm(value);
    // Negative values of any size leave here too: -5000 stays "-5000".
    if (value < 1000) return wholeText(value);
    const CurrencyFormatter* row = rowFor(value, formats);
    if (!row) return wholeText(value);

    const double unit = row->maxValue / 1000;
    const double whole = std::floor(value / unit);
    // Cut, not rounded: 1999999 in a 1e9 row has unit 1e6, whole 1 and 999.999 thousandths, shown
    // as 999. The clamp absorbs floating-point error and keeps the fraction within three digits,
    // without which the padding length below would wrap around.
    const double thousandths = std::clamp(std::floor((value - whole * unit) / (unit / 1000)), 0.0, 999.0);
    const std::string fraction = wholeText(thousandths);
    // Zeros on the left keep the place value: 1005 in a 1e6 row has 5 thousandths and prints as
    // 1.005.
    return wholeText(whole) + "." + std::string(3 - fraction.size(), '0') + fraction + row->output;
}

}  // namespace

std::string String::toCurrency(double value, std::span<const CurrencyFormatter> formats) {
    // Rounding comes before the 1000 threshold, so 999.6 counts as 1000 and gets a row.
    return compact(std::round(value), formats);
}

std::string String::toCurrency(int value, std::span<const CurrencyFormatter> formats) {
    return compact(value, formats);
}

}  // namespace Tovi
