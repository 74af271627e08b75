/*
 * Converts between tick-based dates and Unix time stamps and answers range and weekday questions,
 * without looking at a date's kind.
 */
#include "utility/DateTimeExtensions.h"

#include "utility/MathUtil.h"

namespace utility {

namespace {

// Negative for dates before 1970, so their stamps come out negative too.
std::int64_t TicksSinceEpoch(DateTime date) {
    return date.Ticks() - DateTime::UnixEpochTicks;
}

}  // namespace

std::int64_t DateTimeExtensions::ToUnixMillisecs(DateTime date) {
    // One millisecond is 10,000 ticks, hence the factor. Beyond 2^53 ticks, some 28 years from the
    // epoch, the double no longer holds every single tick.
    return static_cast<std::int64_t>(
        MathUtil::RoundHalfToEven(static_cast<double>(TicksSinceEpoch(date)) * 0.0001));
}

std::int64_t DateTimeExtensions::ToUnixSeconds(DateTime date) {
    return static_cast<std::int64_t>(
        MathUtil::RoundHalfToEven(static_cast<double>(TicksSinceEpoch(date)) * 0.0000001));
}

DateTime DateTimeExtensions::ToDateTimeFromUnixMillisecs(std::int64_t unixTime) {
    return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(unixTime));
}

DateTime DateTimeExtensions::ToDateTimeFromUnixSeconds(std::int64_t unixTime) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(unixTime));
}

bool DateTimeExtensions::InRange(DateTime dt, DateTime startDate, DateTime endDate) {
    return startDate <= dt && dt <= endDate;
}

bool DateTimeExtensions::IsWorkingDay(DateTime dt) {
    return !IsWeekend(dt);
}

bool DateTimeExtensions::IsWeekend(DateTime dt) {
    const DayOfWeek day = dt.DayOfWeek();
    return day == DayOfWeek::Saturday || day == DayOfWeek::Sunday;
}

// Saturday takes two steps and Sunday one.
DateTime DateTimeExtensions::NextWorkday(DateTime dt) {
    while (IsWeekend(dt)) dt = dt.AddDays(1);
    return dt;
}

}  // namespace utility
