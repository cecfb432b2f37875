/*
 * Adds function objects for searching, testing, replacing, sorting, transforming and measuring
 * ranges, then a reversing view, then conversions between text and floating-point numbers. The
 * to_chars overloads given no precision look for the fewest digits that read back, while a given
 * precision goes straight to print. Either way copy does the final write into the caller's buffer
 * and checks that the text fits. The from_chars overloads find where the number ends themselves
 * and leave its value to strtod or strtof. Conversion failures come back in the result's ec.
 */
#pragma once
// What the web build's standard library lacks of the C++20 that the game is written in. Debian's
// emscripten 3.1.6 ships LLVM 13's libc++, which has no range algorithms, no views::reverse and
// no floating-point <charconv>; the desktop's libstdc++ has them all. Each is written here as the
// standard says, for this build only (cmake/web.cmake includes this header in every C++ file).
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>

namespace std::ranges {

// An object rather than a function template, like its neighbours: an unqualified call that finds
// it does no argument-dependent lookup, and it can be passed on as a value. The projection is
// applied to the element before the comparison, and without a match the result is the end.
struct __lumbra_find {
    template <input_range R, class T, class Proj = identity>
    constexpr iterator_t<R> operator()(R&& r, const T& value, Proj proj = {}) const {
        auto it = ranges::begin(r);
        // The end is taken once, before the loop, so neither the projection nor the comparison may
        // add or remove elements. The iterator is declared outside because it is the result.
        for (const auto end = ranges::end(r); it != end; ++it)
            if (std::invoke(proj, *it) == value) break;
        return it;
    }
};
inline constexpr __lumbra_find find{};

// Stops at the first element that passes, so the predicate may not see the rest. An empty range
// gives false.
struct __lumbra_any_of {
    template <input_range R, class Pred, class Proj = identity>
    constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
        for (auto&& element : r)
            if (std::invoke(pred, std::invoke(proj, element))) return true;
        return false;
    }
};
inline constexpr __lumbra_any_of any_of{};

// Stops at the first element that fails. An empty range gives true, as nothing in it fails.
struct __lumbra_all_of {
    template <input_range R, class Pred, class Proj = identity>
    constexpr bool operator()(R&& r, Pred pred, Proj proj = {}) const {
        for (auto&& element : r)
            if (!std::invoke(pred, std::invoke(proj, element))) return false;
        return true;
    }
};
inline constexpr __lumbra_all_of all_of{};

struct __lumbra_find_if {
    template <input_range R, class Pred, class Proj = identity>
    constexpr iterator_t<R> operator()(R&& r, Pred pred, Proj proj = {}) const {
        auto it = ranges::begin(r);
        for (const auto end = ranges::end(r); it != end; ++it)
            if (std::invoke(pred, std::invoke(proj, *it))) break;
        return it;
    }
};
inline constexpr __lumbra_find_if find_if{};

// Both values are taken by reference, so old_value must not refer to an element of the range: once
// that element was overwritten, the later ones would be compared with the new value. The
// projection serves the comparison only, and the assignment replaces the whole element.
struct __lumbra_replace {
    template <input_range R, class T1, class T2, class Proj = identity>
    constexpr iterator_t<R> operator()(R&& r, const T1& old_value, const T2& new_value, Proj proj = {}) const {
        auto it = ranges::begin(r);
        for (const auto end = ranges::end(r); it != end; ++it)
            if (std::invoke(proj, *it) == old_value) *it = new_value;
        return it;
    }
};
inline constexpr __lumbra_replace replace{};

struct __lumbra_replace_if {
    // Returns the end of the range, not the place of a replacement. Each element is tested just
    // before it may be overwritten.
    template <input_range R, class Pred, class T, class Proj = identity>
    constexpr iterator_t<R> operator()(R&& r, Pred pred, const T& new_value, Proj proj = {}) const {
        auto it = ranges::begin(r);
        for (const auto end = ranges::end(r); it != end; ++it)
            if (std::invoke(pred, std::invoke(proj, *it))) *it = new_value;
        return it;
    }
};
inline constexpr __lumbra_replace_if replace_if{};

struct __lumbra_stable_sort {
    template <random_access_range R, class Comp = ranges::less, class Proj = identity>
    iterator_t<R> operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        // Elements that compare equal keep their order, which std::sort below does not promise.
        // The lambda projects both sides before comparing, so a projection to a key sorts whole
        // elements by that key, ascending by default. comp must be a strict ordering: one that is
        // true for equal elements breaks the sort.
        std::stable_sort(ranges::begin(r), ranges::end(r), [&](auto&& a, auto&& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
        return ranges::end(r);
    }
};
inline constexpr __lumbra_stable_sort stable_sort{};

struct __lumbra_sort {
    template <random_access_range R, class Comp = ranges::less, class Proj = identity>
    iterator_t<R> operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        // The std algorithm copies its comparator freely; capturing by reference keeps those
        // copies small and all of them on the same comp and proj.
        std::sort(ranges::begin(r), ranges::end(r), [&](auto&& a, auto&& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
        return ranges::end(r);
    }
};
inline constexpr __lumbra_sort sort{};

template <class I, class O>
struct __lumbra_in_out_result {
    I in;
    O out;
};

struct __lumbra_transform {
    template <input_range R, class O, class F, class Proj = identity>
    constexpr __lumbra_in_out_result<iterator_t<R>, O> operator()(R&& r, O result, F op, Proj proj = {}) const {
        auto it = ranges::begin(r);
        // Writes one output for each input with no check of room, so the destination must hold as
        // many elements as the range or be an inserter. Each element is read before its result is
        // written, so the output may start at the range's own beginning.
        for (const auto end = ranges::end(r); it != end; ++it, ++result) *result = std::invoke(op, std::invoke(proj, *it));
        return {it, result};
    }
};
inline constexpr __lumbra_transform transform{};

struct __lumbra_distance {
    template <range R>
    constexpr range_difference_t<R> operator()(R&& r) const {
        // A sized range answers without being walked. The cast makes the count signed, so that
        // subtracting from it can go below zero.
        if constexpr (sized_range<R>)
            return static_cast<range_difference_t<R>>(ranges::size(r));
        else
            return std::distance(ranges::begin(r), ranges::end(r));
    }
};
inline constexpr __lumbra_distance distance{};

}  // namespace std::ranges

namespace std::views {

// `r | views::reverse` over a bidirectional range whose end is an iterator.
struct __lumbra_reverse {
    template <ranges::bidirectional_range R>
        requires ranges::common_range<R>
    constexpr auto operator()(R&& r) const {
        // A reverse iterator yields the element before the one it wraps, so wrapping the end
        // starts at the last element: 1, 2, 3 reads 3, 2, 1. The result holds iterators only, so
        // the range must outlive it.
        return ranges::subrange(std::make_reverse_iterator(ranges::end(r)),
                                std::make_reverse_iterator(ranges::begin(r)));
    }
    // As a friend it is found through the type of `reverse`, so the pipe works outside this
    // namespace.
    template <ranges::bidirectional_range R>
        requires ranges::common_range<R>
    friend constexpr auto operator|(R&& r, const __lumbra_reverse& reverse) {
        return reverse(std::forward<R>(r));
    }
};
inline constexpr __lumbra_reverse reverse{};

}  // namespace std::views

namespace std {

// The floating-point conversions, over the C library's exact printf and strtod.
namespace __lumbra_charconv {

// Writes all of the text or nothing, and no terminating zero. A negative length, snprintf's sign
// of failure, is reported like a buffer that is too small.
inline to_chars_result copy(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc()};
}

inline to_chars_result print(char* first, char* last, const char* format, int precision, double value) {
    // The first call only measures. The text gets one character more for the zero that snprintf
    // writes, which copy then leaves out.
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    return copy(first, last, text.data(), length);
}

// The fewest significant digits that read back as `value` (a float's when `single`): "d.ddde±x"
// with `digits` digits.
inline int shortestDigits(double value, bool single) {
    char text[40];
    // 9 significant digits tell any two floats apart and 17 any two doubles, so the last count
    // needs no trial. For 0.25 one digit reads back as 0.2 or 0.3, but two give 2.5e-01, so the
    // answer is 2.
    const int most = single ? 9 : 17;
    for (int digits = 1; digits < most; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
        if (single ? std::strtof(text, nullptr) == static_cast<float>(value) : std::strtod(text, nullptr) == value)
            return digits;
    }
    return most;
}

// The shortest text that reads back as `value`; in fixed notation the one nearest to it among
// those as short, which for a whole number is all of its digits.
inline to_chars_result shortest(char* first, char* last, double value, chars_format format, bool single = false) {
    // Must come first: "inf" and "nan" have no 'e' for the exponent search below to find.
    if (!std::isfinite(value)) return print(first, last, "%.*g", 0, value);
    const int digits = shortestDigits(value, single);
    if (format == chars_format::scientific) return print(first, last, "%.*e", digits - 1, value);
    if (format == chars_format::general) return print(first, last, "%.*g", digits, value);
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    // The exponent gives the number of decimals. 0.015 has 2 digits and exponent -2, so 2 - 1 + 2
    // = 3 decimals; 1500 has 2 digits and exponent 3, which gives -2, raised to 0, and prints in
    // full.
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    return print(first, last, "%.*f", digits - 1 - exponent > 0 ? digits - 1 - exponent : 0, value);
}

// Without a format: the shorter of the fixed and the scientific text, fixed when they tie.
inline to_chars_result plain(char* first, char* last, double value, bool single) {
    // Room for the longest fixed texts: about 309 digits for the largest doubles and some 325
    // decimals for the smallest.
    char fixed[400], scientific[40];
    const auto f = shortest(fixed, fixed + sizeof fixed, value, chars_format::fixed, single);
    const auto e = shortest(scientific, scientific + sizeof scientific, value, chars_format::scientific, single);
    // 100000 takes 6 characters against 5 for "1e+05", so it goes out as scientific; 10000 ties at
    // 5 and stays fixed.
    if (f.ec == errc() && (e.ec != errc() || f.ptr - fixed <= e.ptr - scientific))
        return copy(first, last, fixed, static_cast<int>(f.ptr - fixed));
    return copy(first, last, scientific, static_cast<int>(e.ptr - scientific));
}

}  // namespace __lumbra_charconv

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return __lumbra_charconv::shortest(first, last, value, format);
}

inline to_chars_result to_chars(char* first, char* last, double value) {
    return __lumbra_charconv::plain(first, last, value, false);
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    // The float widens to double here, and `true` has the digits judged as a float's: 0.1f prints
    // as 0.1, not as the longer 0.10000000149011612.
    return __lumbra_charconv::plain(first, last, value, true);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    if (precision < 0) precision = 6;
    switch (format) {
        case chars_format::fixed:
            return __lumbra_charconv::print(first, last, "%.*f", precision, value);
        case chars_format::scientific:
            return __lumbra_charconv::print(first, last, "%.*e", precision, value);
        default:
            return __lumbra_charconv::print(first, last, "%.*g", precision, value);
    }
}

// Decimal text only (the game reads no hexadecimal floats): [-]digits[.digits][e[±]digits],
// inf, infinity or nan, without the leading whitespace or '+' that strtod would take.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const auto digitsFrom = [&](const char* q) {
        while (q != last && *q >= '0' && *q <= '9') ++q;
        return q;
    };
    // `end` moves past each part that is accepted. Digits may stand on either side of the point,
    // so "5." and ".5" both pass, but a lone "." does not.
    const char* end = digitsFrom(p);
    bool any = end != p;
    if (end != last && *end == '.') {
        const char* fraction = digitsFrom(end + 1);
        any = any || fraction != end + 1;
        end = fraction;
    }
    if (!any) {
        // At most 8 characters, the length of "infinity", are looked at, in lower case so that
        // "INF" matches too.
        std::string word(p, static_cast<size_t>(std::min<ptrdiff_t>(last - p, 8)));
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // "infinity" is tried before "inf", or it would be cut off after 3 characters.
        size_t length = word.rfind("infinity", 0) == 0 ? 8
                        : word.rfind("inf", 0) == 0 || word.rfind("nan", 0) == 0 ? 3
                                                                                 : 0;
        if (length == 0) return {first, errc::invalid_argument};
        end = p + length;
    } else if (end != last && (*end == 'e' || *end == 'E')) {
        const char* q = end + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        const char* exponent = digitsFrom(q);
        // An exponent counts only with a digit in it: "2e+" reads as 2 and leaves "e+" unread.
        if (exponent != q) end = exponent;
    }
    // strtod needs a terminated string, and the copy also keeps it from reading past `end`: "0x10"
    // gives 0 and stops at the x.
    const std::string text(first, end);
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // look like a new one. On an error `value` keeps what it had.
    errno = 0;
    const double parsed = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE) return {end, errc::result_out_of_range};
    value = parsed;
    return {end, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    double wide = 0;
    // The double's reading serves to check the text and find its end. The float is parsed afresh,
    // which avoids rounding twice and catches numbers that only a double can hold, such as 1e50.
    const from_chars_result read = from_chars(first, last, wide, format);
    if (read.ec != errc()) return read;
    const std::string text(first, read.ptr);
    errno = 0;
    const float parsed = std::strtof(text.c_str(), nullptr);
    if (errno == ERANGE) return {read.ptr, errc::result_out_of_range};
    value = parsed;
    return read;
}

}  // namespace std
