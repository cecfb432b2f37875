/*
 * Checks how String::toCurrency shortens an amount with a table of limits and suffixes. A value of
 * 1000 or more uses the row with the smallest limit above it, is divided by a thousandth of that
 * limit, and is shown with three decimals and the suffix. Smaller and negative values stay plain
 * whole numbers. Doubles are rounded to a whole number before a row is chosen, and the decimals
 * are then cut, not rounded.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Tovi/util/CurrencyFormatter.h"
#include "Tovi/util/String.h"

namespace {

using Tovi::CurrencyFormatter;
using Tovi::String;

TEST(CurrencyFormatterStandard, FourRowsSharedAndKept) {
    const std::vector<CurrencyFormatter> expected{
        {1000, " "}, {1'000'000, "K"}, {1'000'000'000, "M"}, {1'000'000'000'000, "B"}};
    EXPECT_EQ(CurrencyFormatter::Standard(), expected);
    // The addresses are compared because callers share one table; it is not built anew on each
    // call.
    EXPECT_EQ(&CurrencyFormatter::Standard(), &CurrencyFormatter::Standard());
}

struct DoubleCase {
    double value;
    const char* expected;
};

// Rounding first can move a value up a row: 999'999.5 becomes 1'000'000, which is no longer below
// K's limit and gives 1.000M. Halves go away from zero, so -2.5 gives -3. Cutting shows in
// 1'234'567, which is 1.234567 million and prints as 1.234M. Values that are not finite are
// spelled out as words.
TEST(StringToCurrency, DoublesWithTheStandardTable) {
    const DoubleCase cases[] = {
        {999.4, "999"},
        {999.5, "1.000K"},
        {-2000, "-2000"},
        {-2.5, "-3"},
        {2.5, "3"},
        {-0.4, "0"},
        {0, "0"},
        {1000, "1.000K"},
        {1000.5, "1.001K"},
        {1500, "1.500K"},
        {1234, "1.234K"},
        {1005, "1.005K"},
        {1050, "1.050K"},
        {999'999, "999.999K"},
        {999'999.5, "1.000M"},
        {2'500'000, "2.500M"},
        {1'234'567, "1.234M"},
        {12'345'678'901, "12.345B"},
        {999'999'999'999, "999.999B"},
        // Beyond the table the largest row carries on.
        {1e12, "1000.000B"},
        {1'500'000'000'000, "1500.000B"},
        {-1e20, "-100000000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(String::toCurrency(c.value, CurrencyFormatter::Standard()), c.expected) << c.value;
    }
}

TEST(StringToCurrency, IntsAreNotRounded) {
    struct Case {
        int value;
        const char* expected;
    };
    const Case cases[] = {{999, "999"},
                          {1000, "1.000K"},
                          {1500, "1.500K"},
                          {-2000, "-2000"},
                          {std::numeric_limits<int>::max(), "2.147B"},
                          {std::numeric_limits<int>::min(), "-2147483648"}};
    for (const Case& c : cases) {
        EXPECT_EQ(String::toCurrency(c.value, CurrencyFormatter::Standard()), c.expected) << c.value;
    }
}

TEST(StringToCurrency, OtherTables) {
    // The row is chosen by its limit, not its position: 1500 takes K although M is listed first.
    const std::vector<CurrencyFormatter> unordered{{1e9, "M"}, {1e6, "K"}};
    EXPECT_EQ(String::toCurrency(1500, unordered), "1.500K");
    EXPECT_EQ(String::toCurrency(1'500'000, unordered), "1.500M");

    const std::vector<CurrencyFormatter> tied{{1e6, "first"}, {1e6, "second"}};
    // Between equal limits the earlier row wins.
    EXPECT_EQ(String::toCurrency(2000, tied), "2.000first");

    // The divisor comes from the limit: 10'000 / 1000 = 10, so 1234 becomes 123.400. For 56'789,
    // above the one limit, the same row is used.
    const std::vector<CurrencyFormatter> tens{{10'000, "T"}};
    EXPECT_EQ(String::toCurrency(1234, tens), "123.400T");
    EXPECT_EQ(String::toCurrency(56'789, tens), "5678.900T");

    const std::vector<CurrencyFormatter> none;
    // Without rows there is nothing to divide by, so the whole number is printed, still rounded
    // when it was a double.
    EXPECT_EQ(String::toCurrency(123'456, none), "123456");
    EXPECT_EQ(String::toCurrency(123'456.7, none), "123457");
    EXPECT_EQ(String::toCurrency(500, none), "500");
}

}  // namespace
