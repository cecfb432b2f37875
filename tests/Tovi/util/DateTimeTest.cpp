/*
 * Checks a value of six date and time fields that serves both as a calendar stamp and as a length
 * of time. As a length it uses fixed units, 365 days to a year and 30 days to a month, so seconds
 * can be split into fields and summed again. Subtraction gives such a length. The day checks at
 * the end read the fields as a calendar date and a time of day.
 */
#include "Tovi/util/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "platform/core/Time.h"

namespace {

using Tovi::DateTime;

// 365 days of 86'400 seconds; leap days are not counted.
constexpr double year = 31'536'000;

void expectFields(const DateTime& d, int y, int mo, int day, int h, int mi, int s) {
    // The text is added on failure so that the fields that differ can be read.
    EXPECT_EQ(d, DateTime(y, mo, day, h, mi, s)) << d.ToString();
}

// The year is taken off first, then 30-day months, days and the rest. One second short of a year
// leaves 364 days, which is 12 months and 4 days, so a month of 12 with a day of 4 is the highest
// date part. Fractions are floored, so -0.5 becomes the last second of year -1. Not-a-number gives
// zeros, and huge values stop at the int limits.
TEST(DateTimeFromSeconds, SplitsFromTheYearDown) {
    struct Case {
        double seconds;
        DateTime expected;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0}},
        {90'061, {0, 0, 1, 1, 1, 1}},
        {34'128'000, {1, 1, 0, 0, 0, 0}},
        {59.9, {0, 0, 0, 0, 0, 59}},
        {year - 1, {0, 12, 4, 23, 59, 59}},
        {2 * year - 1, {1, 12, 4, 23, 59, 59}},
        {20'000'001, {0, 7, 21, 11, 33, 21}},
        {69 * year + 12 * 2'592'000 + 4 * 86'400 + 86'399, {69, 12, 4, 23, 59, 59}},
        // Below zero the year goes down and the other fields stay non-negative.
        {-90'061, {-1, 12, 3, 22, 58, 59}},
        {-0.5, {-1, 12, 4, 23, 59, 59}},
        {std::nan(""), {0, 0, 0, 0, 0, 0}},
        {1e300, {std::numeric_limits<int>::max(), 12, 4, 23, 59, 59}},
        {-1e300, {std::numeric_limits<int>::min(), 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime(c.seconds), c.expected) << c.seconds << " gave " << DateTime(c.seconds).ToString();
    }
}

TEST(DateTimeFromSeconds, KeepsEveryWholeSecond) {
    for (double seconds :
         {1.0, 16'777'217.0, 31'535'999.0, 2'147'483'648.0, 4e9 + 7, -31'536'001.0, 123.75}) {
        EXPECT_EQ(DateTime(seconds).TotalSeconds(), std::floor(seconds)) << seconds;
    }
}

TEST(DateTimeTotals, SumAsADurationWithoutWrapping) {
    EXPECT_EQ(DateTime(1, 1, 1, 1, 1, 1).TotalSeconds(), 34'218'061);
    // 70 years exceed the largest int, 2'147'483'647, so summing in int would overflow.
    EXPECT_EQ(DateTime(70, 0, 0, 0, 0, 0).TotalSeconds(), 2'207'520'000);
    EXPECT_EQ(DateTime(0, 0, 0, 0, 0, -5).TotalSeconds(), -5);
    EXPECT_EQ(DateTime(0, 0, 0, 2, 0, 0).TotalMinutes(), 120);
    EXPECT_EQ(DateTime(0, 0, 0, 2, 0, 0).TotalHour(), 2);
    // Minutes keep their fraction: 90 seconds are 1.5, not 1.
    EXPECT_EQ(DateTime(0, 0, 0, 0, 1, 30).TotalMinutes(), 1.5);
}

TEST(DateTimeText, DayMonthYearThenTimeWithoutLeadingZeros) {
    EXPECT_EQ(DateTime(90'061).ToString(), "1/0/0/1:1:1");
    EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).ToString(), "5/3/2024/7:8:9");
    EXPECT_EQ(DateTime(-1, 12, 3, 22, 58, 59).ToString(), "3/12/-1/22:58:59");
}

TEST(DateTimeCompare, EqualWhenAllSixFieldsAre) {
    const DateTime a(2024, 3, 5, 7, 8, 9);
    EXPECT_TRUE(a == DateTime(2024, 3, 5, 7, 8, 9));
    for (const DateTime& other :
         {DateTime(2023, 3, 5, 7, 8, 9), DateTime(2024, 4, 5, 7, 8, 9), DateTime(2024, 3, 6, 7, 8, 9),
          DateTime(2024, 3, 5, 8, 8, 9), DateTime(2024, 3, 5, 7, 9, 9), DateTime(2024, 3, 5, 7, 8, 10)}) {
        EXPECT_TRUE(a != other) << other.ToString();
    }
    // The same length of time in other fields is still a different value.
    EXPECT_TRUE(DateTime(0, 0, 0, 0, 1, 0) != DateTime(0, 0, 0, 0, 0, 60));
}

TEST(DateTimeSubtract, TheDurationBetween) {
    expectFields(DateTime(0, 0, 2, 0, 0, 0) - DateTime(0, 0, 1, 1, 1, 1), 0, 0, 0, 22, 58, 59);
    // The difference is -82'739 seconds. As in the split from seconds, the year becomes -1 and the
    // rest counts up from there: 364 days and 1:01:01.
    expectFields(DateTime(0, 0, 1, 1, 1, 1) - DateTime(0, 0, 2, 0, 0, 0), -1, 12, 4, 1, 1, 1);
    expectFields(DateTime(2024, 3, 5, 10, 0, 0) - DateTime(2024, 3, 4, 9, 30, 0), 0, 0, 1, 0, 30, 0);
    expectFields(DateTime(90'061) - DateTime(90'061), 0, 0, 0, 0, 0, 0);
}

TEST(DateTimeStamp, FromTheEnginesLocalDateTime) {
    std::tm local{};
    // A std::tm counts years from 1900 and months from 0, so 124 and 2 must become 2024 and 3.
    local.tm_year = 124;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 13;
    local.tm_min = 7;
    local.tm_sec = 9;
    const DateTime stamp = local;
    expectFields(stamp, 2024, 3, 5, 13, 7, 9);
}

// A later calendar date is what counts, not 24 elapsed hours: 18:30 to midnight is enough. The
// year outweighs month and day, so January 2025 is later than June 2024, and an earlier date gives
// false.
TEST(DateTimeIsTheDayPassed, ComparesTheDateOnly) {
    const DateTime stamp(2024, 6, 10, 18, 30, 0);
    struct Case {
        DateTime now;
        bool expected;
    };
    const Case cases[] = {
        {{2024, 6, 10, 23, 59, 59}, false}, {{2024, 6, 10, 0, 0, 0}, false},  {{2024, 6, 11, 0, 0, 0}, true},
        {{2024, 7, 1, 12, 0, 0}, true},     {{2025, 6, 10, 18, 30, 0}, true}, {{2025, 1, 1, 0, 0, 0}, true},
        {{2024, 6, 9, 12, 0, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(stamp.IsTheDayPassed(c.now), c.expected) << c.now.ToString();
    EXPECT_TRUE(DateTime(2024, 12, 31, 23, 0, 0).IsTheDayPassed({2025, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(DateTime(2024, 1, 31, 23, 0, 0).IsTheDayPassed({2024, 2, 1, 0, 0, 0}));
}

TEST(DateTimeIsTheDayPassed, AgainstTheEnginesClock) {
    const DateTime today = platform::Time::now();
    EXPECT_FALSE(today.IsTheDayPassed());
    DateTime lastYear = today;
    // Changes a single field and leaves the rest alone, which is enough because the year is
    // compared first.
    --lastYear.Year;
    EXPECT_TRUE(lastYear.IsTheDayPassed());
}

// The answer is 86'400 seconds less the time of day, whatever the date, split into hours, minutes
// and seconds. At midnight exactly that is 24 hours, not one day.
TEST(DateTimeTimeUntilNextDay, TimeLeftToMidnight) {
    struct Case {
        DateTime stamp;
        DateTime expected;
    };
    const Case cases[] = {
        {{2024, 3, 5, 23, 59, 30}, {0, 0, 0, 0, 0, 30}},
        {{2024, 3, 5, 0, 0, 0}, {0, 0, 0, 24, 0, 0}},
        {{2024, 3, 5, 12, 30, 15}, {0, 0, 0, 11, 29, 45}},
        {{0, 0, 0, 23, 0, 0}, {0, 0, 0, 1, 0, 0}},
        {{2024, 3, 5, 0, 0, 1}, {0, 0, 0, 23, 59, 59}},
        // Past midnight the divisions truncate towards zero.
        {{0, 0, 0, 24, 1, 40}, {0, 0, 0, 0, -1, -40}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.stamp.TimeUntilNextDay(), c.expected) << c.stamp.ToString();
}

}  // namespace
