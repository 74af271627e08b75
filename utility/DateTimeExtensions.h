#pragma once

#include <cstdint>

#include "utility/DateTime.h"

namespace utility {

// Unix time stamps of the player record: counted from 1970-01-01 00:00:00 UTC with no time-zone
// conversion (a date's clock reading is taken as UTC, whatever its kind).
class DateTimeExtensions {
public:
    DateTimeExtensions() = delete;

    // Milliseconds (or seconds) from the epoch, as a double rounded to the nearest integer with
    // halves to even: 1.5 ms gives 2, 2.5 ms gives 2.
    static std::int64_t ToUnixMillisecs(DateTime date);
    static std::int64_t ToUnixSeconds(DateTime date);
    // The epoch plus the stamp, rounded to whole milliseconds, kind Utc; a result outside years
    // 1 to 9999 throws ArgumentOutOfRangeException.
    static DateTime ToDateTimeFromUnixMillisecs(std::int64_t unixTime);
    static DateTime ToDateTimeFromUnixSeconds(std::int64_t unixTime);

    // startDate <= dt <= endDate by ticks, kinds ignored; the bounds are not swapped.
    static bool InRange(DateTime dt, DateTime startDate, DateTime endDate);
    // Monday to Friday, resp. Saturday or Sunday.
    static bool IsWorkingDay(DateTime dt);
    static bool IsWeekend(DateTime dt);
    // dt itself on a working day, else the next working day at the same time of day.
    static DateTime NextWorkday(DateTime dt);
};

}  // namespace utility
