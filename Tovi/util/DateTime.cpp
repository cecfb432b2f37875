/*
 * Splits a count of seconds into six fields and sums them back. Both directions use the same fixed
 * unit lengths, so subtraction can total each value, take the difference and split it again. The
 * other constructors store their fields without range checks, and the day and midnight methods
 * read those fields directly.
 */
#include "Tovi/util/DateTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Time.h"

namespace Tovi {
namespace {

// The unit lengths are 64-bit so that their products with the 32-bit fields are worked in 64 bits
// too.
constexpr std::int64_t secondsPerYear = 31'536'000;
constexpr std::int64_t secondsPerMonth = 2'592'000;
constexpr std::int64_t secondsPerDay = 86'400;
constexpr std::int64_t secondsPerHour = 3'600;
constexpr std::int64_t secondsPerMinute = 60;

constexpr std::int64_t intMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t intMax = std::numeric_limits<std::int32_t>::max();

// Needed for extreme fields: an Hour at the smallest int, with Minute and Second 0, leaves 2^31 +
// 24 hours, which is held at the largest int.
std::int32_t saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp(value, intMin, intMax));
}

}  // namespace

// Worked in whole 64-bit seconds: in single precision a duration above 2^24 seconds would lose
// seconds, and one just short of a year boundary would round up to the next year with month -1.
DateTime::DateTime(double totalSeconds) {
    // Converting NaN to an integer is undefined, so it leaves here with the fields at their
    // default zeros.
    if (std::isnan(totalSeconds)) return;
    constexpr std::int64_t lowest = intMin * secondsPerYear;
    constexpr std::int64_t highest = (intMax + 1) * secondsPerYear - 1;
    const double bounded =
        std::clamp(std::floor(totalSeconds), static_cast<double>(lowest), static_cast<double>(highest));
    // The second clamp matters at the top end: near 6.8e16 doubles are 8 apart, so `highest`
    // rounds up by one second as a double. Unclamped, that second would make the year 2^31, one
    // past the int range.
    const std::int64_t seconds = std::clamp(static_cast<std::int64_t>(bounded), lowest, highest);

    std::int64_t years = seconds / secondsPerYear;
    std::int64_t rest = seconds % secondsPerYear;
    // Integer division truncates towards zero, so a negative remainder borrows a year. For -90,061
    // seconds, year 0 and rest -90,061 become year -1 and rest 31,445,939, from which the lines
    // below take 12 months, 3 days and 22:58:59.
    if (rest < 0) {
        --years;
        rest += secondsPerYear;
    }
    Year = static_cast<std::int32_t>(years);
    Month = static_cast<std::int32_t>(rest / secondsPerMonth);
    rest %= secondsPerMonth;
    Day = static_cast<std::int32_t>(rest / secondsPerDay);
    rest %= secondsPerDay;
    Hour = static_cast<std::int32_t>(rest / secondsPerHour);
    rest %= secondsPerHour;
    Minute = static_cast<std::int32_t>(rest / secondsPerMinute);
    Second = static_cast<std::int32_t>(rest % secondsPerMinute);
}

// std::tm counts years from 1900 and months from 0. A stamp's Month therefore starts at 1, while a
// duration's starts at 0.
DateTime::DateTime(const std::tm& dateTime)
    : Year(dateTime.tm_year + 1900),
      Month(dateTime.tm_mon + 1),
      Day(dateTime.tm_mday),
      Hour(dateTime.tm_hour),
      Minute(dateTime.tm_min),
      Second(dateTime.tm_sec) {}

DateTime::DateTime(std::int32_t Year, std::int32_t Month, std::int32_t Day, std::int32_t Hour,
                   std::int32_t Minute, std::int32_t Second)
    : Year(Year), Month(Month), Day(Day), Hour(Hour), Minute(Minute), Second(Second) {}

double DateTime::TotalSeconds() const {
    return static_cast<double>(Year * secondsPerYear + Month * secondsPerMonth + Day * secondsPerDay +
                               Hour * secondsPerHour + Minute * secondsPerMinute + Second);
}

double DateTime::TotalMinutes() const {
    return TotalSeconds() / 60;
}

double DateTime::TotalHour() const {
    return TotalSeconds() / 60 / 60;
}

bool DateTime::IsTheDayPassed() const {
    return IsTheDayPassed(DateTime(platform::Time::now()));
}

bool DateTime::IsTheDayPassed(const DateTime& now) const {
    if (now.Day > Day) return true;
    if (now.Month > Month) return true;
    return now.Year > Year;
}

DateTime DateTime::TimeUntilNextDay() const {
    // In 64 bits, as fields far outside a day would overflow an int.
    const std::int64_t left = secondsPerDay - Hour * secondsPerHour - Minute * secondsPerMinute - Second;
    // A stamp at 22:58:59 leaves 3,661 seconds, which gives 1:01:01; one at 0:00:00 gives
    // 24:00:00.
    const std::int64_t hours = left / secondsPerHour;
    const std::int64_t minutes = (left - hours * secondsPerHour) / secondsPerMinute;
    const std::int64_t seconds = left - hours * secondsPerHour - minutes * secondsPerMinute;
    return DateTime(0, 0, 0, saturate(hours), saturate(minutes), saturate(seconds));
}

std::string DateTime::ToString() const {
    return std::to_string(Day) + "/" + std::to_string(Month) + "/" + std::to_string(Year) + "/" +
           std::to_string(Hour) + ":" + std::to_string(Minute) + ":" + std::to_string(Second);
}

// Months count 30 days here, so 1 March less 28 February of the same year is 91 - 88 = 3 days.
DateTime operator-(const DateTime& a, const DateTime& b) {
    return DateTime(a.TotalSeconds() - b.TotalSeconds());
}

}  // namespace Tovi
