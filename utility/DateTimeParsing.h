#pragma once

#include <string_view>

#include "utility/DateTime.h"
#include "utility/NumberCulture.h"
#include "utility/Result.h"
#include "utility/TimeSpan.h"

namespace utility {

// Date and time-span texts in the forms of the invariant culture.
//
// A date is read as, between optional white space at either end:
//   [weekday[,]] date [(T | spaces) time] [zone]
// with the date in one of the forms yyyy-MM-dd, M/d/yyyy, yyyy/M/d, d MMMM yyyy or
// MMMM d[,] yyyy (English month names, full or in three letters, in any letter case), the time
// H:mm[:ss[.fffffff]] with an optional AM or PM, and the zone Z, GMT, UTC or an offset
// +HH[:mm] / -HH[:mm]. A year of one or two digits lies in 1950 .. 2049. A weekday must be the
// date's own. Without a zone the date has kind Unspecified; with one it is the UTC time of the
// text, kind Utc (there is no device time zone here to convert it to). A time without a date is
// refused: its date would come from a clock.
//
// A time span is [white][-]{ d | [d.]h:mm[:ss[.fffffff]] }[white]: days alone, or hours and
// minutes with optional days, seconds and a fraction (written with "." or the culture's decimal
// separator); hours lie in 0 .. 23, minutes and seconds in 0 .. 59.
class DateTimeParsing {
public:
    DateTimeParsing() = delete;

    static Result<DateTime> ParseDateTime(std::string_view text);
    static Result<TimeSpan> ParseTimeSpan(std::string_view text,
                                          const NumberCulture& culture = NumberCulture::Current());
};

}  // namespace utility
