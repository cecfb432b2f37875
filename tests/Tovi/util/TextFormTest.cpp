/*
 * Fixes the text that textForm gives each basic type. Floats are rounded to seven significant
 * digits and doubles to fifteen, trailing zeros are dropped, and large or small magnitudes switch
 * to an exponent of at least two digits. Integers, bools, chars and strings have their own plain
 * forms.
 */
#include "Tovi/util/TextForm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using Tovi::textForm;

template <class T>
struct Case {
    T value;
    const char* expected;
};

TEST(TextForm, FloatsCarrySevenSignificantDigits) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Plain notation holds from 0.0001 up to seven integer digits: 1234567 stays plain, 12345678
    // becomes 1.234568E+07 and 0.00001 becomes 1E-05. Negative zero loses its sign.
    const Case<float> cases[] = {
        {0, "0"},
        {-0.0f, "0"},
        {1, "1"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {16.0f / 9, "1.777778"},
        {1234567, "1234567"},
        {9999999, "9999999"},
        {12345678, "1.234568E+07"},
        {1e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000123456f, "0.000123456"},
        {1.5e-10f, "1.5E-10"},
        {3.4028235e38f, "3.402823E+38"},
        // An exact half at the eighth digit rounds away from zero.
        {1234568.5f, "1234569"},
        {-1234568.5f, "-1234569"},
        {9999999.5f, "1E+07"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(textForm(c.value), c.expected) << c.expected;
}

TEST(TextForm, DoublesCarryFifteenSignificantDigits) {
    // Rounding comes before the choice of notation: 999999999999999.9 rounds up to sixteen digits
    // and is therefore written 1E+15.
    const Case<double> cases[] = {
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {1e-5, "1E-05"},
        {-1.5e300, "-1.5E+300"},
        {5e-324, "4.94065645841247E-324"},
        {100, "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(textForm(c.value), c.expected) << c.expected;
}

TEST(TextForm, IntegersBoolsCharsAndStrings) {
    EXPECT_EQ(textForm(42), "42");
    EXPECT_EQ(textForm(-7), "-7");
    EXPECT_EQ(textForm(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(textForm(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // A uint8_t is a number here, although it is a character type on common platforms; a plain
    // char gives its character.
    EXPECT_EQ(textForm(std::uint8_t{255}), "255");
    EXPECT_EQ(textForm(true), "True");
    EXPECT_EQ(textForm(false), "False");
    EXPECT_EQ(textForm('x'), "x");
    EXPECT_EQ(textForm("text"), "text");
    EXPECT_EQ(textForm(std::string("text")), "text");
    // The cast selects the C string form, which must handle null itself, since building a
    // std::string from a null pointer is undefined.
    EXPECT_EQ(textForm(static_cast<const char*>(nullptr)), "");
}

}  // namespace
