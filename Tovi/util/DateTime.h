#pragma once
// A calendar stamp or a duration in six whole-number fields. As a duration a year counts 365 days,
// a month 30, a day 86,400 seconds, an hour 3,600 and a minute 60.
#include <cstdint>
#include <ctime>
#include <string>

namespace Tovi {

class DateTime {
public:
    std::int32_t Year = 0;
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
    std::int32_t Second = 0;

    DateTime() = default;
    // A duration of whole seconds, the fraction floored away, split into the fields from the year
    // down; every field below the year is then non-negative, so -90,061 seconds is year -1,
    // month 12, day 3, 22:58:59. NaN gives all fields 0; beyond an int count of years the
    // duration is held at the nearer end.
    explicit DateTime(double totalSeconds);
    // The stamp of a local date and time as the engine's clock gives it (Time::now()). Implicit,
    // so that the clock's value can be used where a stamp is asked for.
    DateTime(const std::tm& dateTime);
    DateTime(std::int32_t Year, std::int32_t Month, std::int32_t Day, std::int32_t Hour, std::int32_t Minute,
             std::int32_t Second);

    // The fields summed as a duration, exactly: there is no wrap-around past 2^31 seconds.
    double TotalSeconds() const;
    double TotalMinutes() const;
    double TotalHour() const;

    // Whether the calendar date has changed since this stamp, by the engine's local clock.
    bool IsTheDayPassed() const;
    // The same against `now`: true when its day of the month is greater than Day, else when its
    // month is greater than Month, else exactly when its year is greater than Year.
    bool IsTheDayPassed(const DateTime& now) const;
    // The time left from this stamp's time of day to midnight, in hours, minutes and seconds.
    DateTime TimeUntilNextDay() const;

    // "Day/Month/Year/Hour:Minute:Second" in plain decimals.
    std::string ToString() const;

    bool operator==(const DateTime&) const = default;
    // The duration between two values.
    friend DateTime operator-(const DateTime& a, const DateTime& b);
};

}  // namespace Tovi
