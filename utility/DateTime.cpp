/*
 * Keeps a moment as a count of ticks from 0001-01-01 plus a kind, and works out the calendar
 * fields from that count on request. DateToTicks and TimeToTicks lead from fields to ticks and
 * GetDateParts leads back, so both directions must agree on the month tables and the leap-year
 * rule. Adding or subtracting a span keeps the kind and throws outside MinTicks to MaxTicks,
 * whereas the conversions between local and universal time take the caller's offset and clamp at
 * those limits.
 */
#include "utility/DateTime.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "utility/Exceptions.h"

namespace utility {

namespace {

constexpr int DaysPerYear = 365;
constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
// One day less than 25 x 1,461 = 36,525, because a century's last year is usually not a leap year;
// every fourth century gets the day back, giving 146,097 per 400 years.
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;
// Twenty-five blocks cover the years 1 to 10000; the leap year 10000 is taken off again: 3,652,425
// - 366 = 3,652,059 days.
constexpr std::int64_t DaysTo10000 = std::int64_t{DaysPer400Years} * 25 - 366;
constexpr std::int64_t MaxMilliseconds = DaysTo10000 * 86'400'000;

// Entry m holds the days before month m + 1, so days[month] - days[month - 1] is a month's length,
// December included.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const char* UnrepresentableAdd =
    "The added or subtracted value results in an un-representable DateTime.";

void ValidateKind(DateTimeKind kind) {
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local)
        throw ArgumentException("Invalid DateTimeKind value.", "kind");
}

// Counts the whole days before the date: past years, their leap days, past months and past days of
// the month. For 2000-03-01, y is 1999 and n = 729,635 + 499 - 19 + 4 + 60 + 1 - 1 = 730,179. The
// month must be checked before it indexes the tables.
std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        throw ArgumentOutOfRangeException(
            "", "Year, Month, and Day parameters describe an un-representable DateTime.");
    const auto& days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day > days[month] - days[month - 1])
        throw ArgumentOutOfRangeException(
            "", "Year, Month, and Day parameters describe an un-representable DateTime.");
    const std::int64_t y = year - 1;
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * DateTime::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        throw ArgumentOutOfRangeException(
            "", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (std::int64_t{hour} * 3600 + minute * 60 + second) * DateTime::TicksPerSecond;
}

void ValidateOffset(TimeSpan offset) {
    if (offset > TimeSpan(14, 0, 0) || offset < TimeSpan(-14, 0, 0))
        throw ArgumentOutOfRangeException("utcOffset", "Offset must be within plus or minus 14 hours.");
}

std::int64_t ClampTicks(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

}  // namespace

DateTime::DateTime(std::int64_t tickCount, DateTimeKind dateKind) : ticks(tickCount), kind(dateKind) {
    if (tickCount < MinTicks || tickCount > MaxTicks)
        throw ArgumentOutOfRangeException(
            "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    ValidateKind(dateKind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind dateKind)
    : ticks(DateToTicks(year, month, day)), kind(dateKind) {
    ValidateKind(dateKind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind dateKind)
    : ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind(dateKind) {
    ValidateKind(dateKind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind dateKind)
    : DateTime(year, month, day, hour, minute, second, dateKind) {
    if (millisecond < 0 || millisecond >= 1000)
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    ticks += millisecond * TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    const auto& days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

// Relabels the same ticks without shifting them; ToLocalTime and ToUniversalTime do the
// converting.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    ValidateKind(kind);
    return DateTime(Raw{}, value.ticks, kind);
}

// The reverse of DateToTicks. Day 730,179 splits into blocks of 4, 3, 24 and 3, which gives the
// year 1600 + 300 + 96 + 3 + 1 = 2000 and leaves n = 60. The month starts at (60 >> 5) + 1 = 2,
// moves to 3 because 60 >= days[2], and the day is 1.
DateTime::DateParts DateTime::GetDateParts() const {
    // Whole 400-, 100-, 4- and 1-year blocks of the proleptic Gregorian calendar.
    int n = static_cast<int>(ticks / TicksPerDay);
    const int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year block
    n -= y100 * DaysPer100Years;
    const int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * DaysPerYear;
    // The block counts start at 0, so y1 == 3 is a year divisible by 4, and y4 == 24 makes it a
    // century's last. That one is a leap year only when y100 is 3: true for 2000, false for 1900,
    // where y100 is 2.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days = leap ? DaysToMonth366 : DaysToMonth365;
    int month = (n >> 5) + 1;  // every month has fewer than 32 days, so this never overshoots
    while (n >= days[month]) ++month;
    return DateParts{y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - days[month - 1] + 1, n + 1};
}

int DateTime::Year() const {
    return GetDateParts().year;
}
int DateTime::Month() const {
    return GetDateParts().month;
}
int DateTime::Day() const {
    return GetDateParts().day;
}
int DateTime::DayOfYear() const {
    return GetDateParts().dayOfYear;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks / TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks / TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks / TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks / TicksPerMillisecond % 1000);
}

// The cast relies on the enumeration numbering Sunday 0 and Monday 1; day 730,179 gives 730,180 %
// 7 = 3, a Wednesday.
utility::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<utility::DayOfWeek>((ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(Raw{}, ticks - ticks % TicksPerDay, kind);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks % TicksPerDay);
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Compares value with the room left on either side, because the sum itself could overflow.
    if (value > MaxTicks - ticks || value < MinTicks - ticks)
        throw ArgumentOutOfRangeException("value", UnrepresentableAdd);
    return DateTime(Raw{}, ticks + value, kind);
}

DateTime DateTime::AddScaled(double value, std::int64_t millisecondsPerUnit) const {
    // Rounds to whole milliseconds, halves away from zero: the cast below truncates, so 1.5
    // becomes 2.0 and then 2, and -1.5 becomes -2. Finer parts are lost here, unlike in AddTicks
    // and Add.
    const double milliseconds = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // A NaN fails both comparisons of the range test, so test it on its own.
    if (std::isnan(milliseconds) || milliseconds <= -static_cast<double>(MaxMilliseconds) ||
        milliseconds >= static_cast<double>(MaxMilliseconds))
        throw ArgumentOutOfRangeException("value", UnrepresentableAdd);
    // The range test has to precede this cast, since converting a double that does not fit is
    // undefined. AddTicks then checks the resulting date.
    return AddTicks(static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(value, 1);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(value, 1000);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(value, 60'000);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(value, 3'600'000);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(value, 86'400'000);
}

DateTime DateTime::Add(TimeSpan value) const {
    const std::int64_t delta = value.Ticks();
    if (delta > MaxTicks - ticks || delta < MinTicks - ticks)
        throw ArgumentOutOfRangeException("t", UnrepresentableAdd);
    return DateTime(Raw{}, ticks + delta, kind);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t delta = value.Ticks();
    // ticks - delta stays in range iff MinTicks <= ticks - delta <= MaxTicks; compare without overflow.
    if (delta < ticks - MaxTicks || delta > ticks - MinTicks)
        throw ArgumentOutOfRangeException("t", UnrepresentableAdd);
    return DateTime(Raw{}, ticks - delta, kind);
}

// Kinds are neither compared nor converted, so the difference is elapsed time only when both
// values use the same clock.
TimeSpan DateTime::Subtract(DateTime value) const {
    return TimeSpan(ticks - value.ticks);
}

// An Unspecified value is taken as universal here but as local in ToUniversalTime, so both shift
// it. A Local value comes back unchanged, though a bad offset throws even then.
DateTime DateTime::ToLocalTime(TimeSpan utcOffset) const {
    ValidateOffset(utcOffset);
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(Raw{}, ClampTicks(ticks + utcOffset.Ticks()), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime(TimeSpan utcOffset) const {
    ValidateOffset(utcOffset);
    if (kind == DateTimeKind::Utc) return *this;
    // With an offset of +2 hours, 10:00 local becomes 08:00 universal. A clamped result does not
    // convert back to the original.
    return DateTime(Raw{}, ClampTicks(ticks - utcOffset.Ticks()), DateTimeKind::Utc);
}

// The fraction is the tick remainder within the second, zero-padded to seven digits. Local and
// Unspecified values print alike, so the text does not tell them apart.
std::string DateTime::ToString() const {
    const DateParts date = GetDateParts();
    char buffer[40];
    const int length =
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d%s", date.year, date.month,
                      date.day, Hour(), Minute(), Second(), static_cast<int>(ticks % TicksPerSecond),
                      kind == DateTimeKind::Utc ? "Z" : "");
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace utility
