#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "utility/TimeSpan.h"

namespace utility {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

// A calendar date and time of day: 100 ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian)
// plus a kind. Every value lies in years 1 to 9999; anything that would leave them throws
// ArgumentOutOfRangeException. Comparisons look at the ticks only, never at the kind.
//
// Nothing here reads the system clock or time zone: the device's offset from UTC is an
// application fact that callers pass to ToLocalTime/ToUniversalTime.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
    static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
    static constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;
    static constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // MinValue, kind Unspecified.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(Raw{}, MinTicks, DateTimeKind::Unspecified); }
    static constexpr DateTime MaxValue() { return DateTime(Raw{}, MaxTicks, DateTimeKind::Unspecified); }
    static constexpr DateTime UnixEpoch() { return DateTime(Raw{}, UnixEpochTicks, DateTimeKind::Utc); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    utility::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime AddTicks(std::int64_t value) const;
    // value x the unit in milliseconds, rounded to a whole millisecond with halves away from zero
    // (value x scale + 0.5 x sign, truncated, exactly as the game's platform computes it).
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime Add(TimeSpan value) const;
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(DateTime value) const;

    // Local is returned as it is; Utc and Unspecified are taken as UTC and shifted by the offset.
    // Offsets beyond 14 h are refused; a result past either end of the range is clamped to it.
    DateTime ToLocalTime(TimeSpan utcOffset) const;
    // Utc is returned as it is; Local and Unspecified are taken as local time at the offset.
    DateTime ToUniversalTime(TimeSpan utcOffset) const;

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime value) const { return Subtract(value); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    // Round-trip form for logs: "2026-12-26T09:13:37.0000000", with a trailing "Z" for Utc.
    // Local has no offset suffix because the offset is not part of the value.
    std::string ToString() const;

private:
    struct Raw {};
    constexpr DateTime(Raw, std::int64_t tickCount, DateTimeKind dateKind)
        : ticks(tickCount), kind(dateKind) {}

    struct DateParts {
        int year, month, day, dayOfYear;
    };
    DateParts GetDateParts() const;
    DateTime AddScaled(double value, std::int64_t millisecondsPerUnit) const;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace utility
