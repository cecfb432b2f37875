#pragma once
// The default text of a value, as composite formatting writes its arguments. Strings stay as they
// are (a null C string is empty), bools are "True" and "False", integers are decimal, floats carry
// up to 7 and doubles up to 15 significant digits ("0.3333333", "1E+15", "1.5E-05", "NaN",
// "Infinity", "-Infinity"), and a type with a ToString, as a member or found next to the type,
// gives what that returns. Numbers are culture-invariant: "." before the decimals, "-" in front of
// negatives, no group separators.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tovi {

std::string textForm(std::string_view value);
std::string textForm(const char* value);
std::string textForm(char value);
std::string textForm(bool value);
std::string textForm(long long value);
std::string textForm(unsigned long long value);
std::string textForm(float value);
std::string textForm(double value);

// Integers other than bool and char, which have texts of their own.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// A type that writes its own text, as a member or as a function found next to it.
template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

template <Integer T>
std::string textForm(T value) {
    if constexpr (std::is_signed_v<T>) {
        return textForm(static_cast<long long>(value));
    } else {
        return textForm(static_cast<unsigned long long>(value));
    }
}

template <HasToString T>
std::string textForm(const T& value) {
    return value.ToString();
}

template <HasFreeToString T>
std::string textForm(const T& value) {
    return ToString(value);
}

// What a format argument may be: anything with a default text.
template <class T>
concept HasTextForm = requires(const T& value) {
    { textForm(value) } -> std::same_as<std::string>;
};

}  // namespace Tovi
