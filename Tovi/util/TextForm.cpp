#include "Tovi/util/TextForm.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Tovi {
namespace {

// Enough for every significant digit of any double: its exact expansion has at most 767.
constexpr int exactDigits = 780;

// `value` with at most `precision` significant digits, in fixed notation while the exponent lies
// between -5 and `precision` (both excluded), else as d.dddE+XX; trailing zeros are dropped.
std::string general(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";

    // The exact digits first, so that a remainder of exactly one half rounds away from zero.
    char buffer[exactDigits + 16];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, exactDigits);
    const std::string_view exact(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = exact.find('e');
    int exponent = 0;
    std::from_chars(exact.data() + e + 2, exact.data() + exact.size(), exponent);
    if (exact[e + 1] == '-') exponent = -exponent;
    std::string digits = std::string(1, exact[0]) + std::string(exact.substr(2, precision - 1));
    if (exact[precision + 1] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = value < 0 ? "-" : "";
    if (exponent > -5 && exponent < precision) {
        if (exponent < 0) {
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits + std::string(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole) + "." + digits.substr(whole);
            }
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const int magnitude = std::abs(exponent);
    text += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

}  // namespace

std::string textForm(std::string_view value) {
    return std::string(value);
}

std::string textForm(const char* value) {
    return value ? std::string(value) : std::string();
}

std::string textForm(char value) {
    return std::string(1, value);
}

std::string textForm(bool value) {
    return value ? "True" : "False";
}

std::string textForm(long long value) {
    return std::to_string(value);
}

std::string textForm(unsigned long long value) {
    return std::to_string(value);
}

std::string textForm(float value) {
    return general(value, 7);
}

std::string textForm(double value) {
    return general(value, 15);
}

}  // namespace Tovi
