/*
 * Turns date and time-span texts into values, reporting bad text as a failed Result. Both parsers
 * trim the text, put a Reader over it and consume it from left to right, with small functions that
 * each read one part: date, time, fraction or zone. Where a part is optional or has several forms,
 * the cursor is put back before the next form is tried. Those functions check mostly shape and
 * digit counts; the parsers check field ranges and that nothing is left over before they build the
 * result.
 */
#include "utility/DateTimeParsing.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace utility {

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed. The
// test is ASCII and independent of the locale.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Calendar order matters: the date readers add 1 to the index to get the month.
constexpr std::array<std::string_view, 12> MonthNames = {"january",   "february", "march",    "april",
                                                         "may",       "june",     "july",     "august",
                                                         "september", "october",  "november", "december"};
// Sunday comes first so that the index equals the DayOfWeek value it is compared with.
constexpr std::array<std::string_view, 7> DayNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                      "thursday", "friday", "saturday"};

// A cursor over the text with the small reads the grammar needs; every read leaves the cursor
// where it was when it fails.
class Reader {
public:
    // Holds a view, not a copy, so the text must outlive the reader.
    explicit Reader(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    std::string_view Rest() const { return rest; }

    bool Skip(char c) {
        if (rest.empty() || rest.front() != c) return false;
        rest.remove_prefix(1);
        return true;
    }
    // At least one white-space character.
    bool SkipWhite() {
        const std::size_t before = rest.size();
        while (!rest.empty() && IsWhite(rest.front())) rest.remove_prefix(1);
        return rest.size() != before;
    }
    // minDigits .. maxDigits decimal digits, no more following.
    std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits) {
        std::size_t count = 0;
        while (count < rest.size() && IsDigit(rest[count])) ++count;
        if (count < minDigits || count > maxDigits) return std::nullopt;
        // There is no overflow check: callers ask for at most 8 digits, and 99,999,999 fits an
        // int. A larger maxDigits would need one.
        int value = 0;
        for (std::size_t k = 0; k < count; ++k) value = value * 10 + (rest[k] - '0');
        digits = count;
        rest.remove_prefix(count);
        return value;
    }
    // Digits in the last successful Number, leading zeros included. The value alone cannot tell
    // "49" from "0049", which are different years.
    std::size_t LastDigitCount() const { return digits; }
    // A word of ASCII letters, lower-cased.
    std::string Word() {
        // Takes any run of letters, known word or not, so a caller that does not recognise it must
        // restore the cursor. With no letter it returns an empty string and moves nothing.
        std::size_t count = 0;
        while (count < rest.size() &&
               ((rest[count] >= 'a' && rest[count] <= 'z') || (rest[count] >= 'A' && rest[count] <= 'Z')))
            ++count;
        std::string word;
        for (std::size_t k = 0; k < count; ++k) word.push_back(Lower(rest[k]));
        rest.remove_prefix(count);
        return word;
    }
    bool SkipText(std::string_view text) {
        // Every text starts with the empty string, so without the first test an empty separator
        // would count as found with nothing consumed.
        if (text.empty() || !rest.starts_with(text)) return false;
        rest.remove_prefix(text.size());
        return true;
    }
    // Expects a view taken earlier from Rest() of this reader. The digit count is not rolled back.
    void Restore(std::string_view saved) { rest = saved; }

private:
    std::string_view rest;
    std::size_t digits = 0;
};

// The index of a name given whole or by its first three letters.
template <std::size_t N>
std::optional<int> NameIndex(const std::array<std::string_view, N>& names, const std::string& word) {
    // "dec" and "december" match, "dece" does not. An empty word matches nothing, so a failed
    // Word() needs no test of its own.
    for (std::size_t k = 0; k < N; ++k)
        if (word == names[k] || (word.size() == 3 && names[k].starts_with(word))) return static_cast<int>(k);
    return std::nullopt;
}

struct DateParts {
    int year = 0, month = 0, day = 0;
};

struct TimeParts {
    int hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
};

// Goes by digits written, not by value: "49" gives 2049, "50" gives 1950, while "050" stays year
// 50.
int FullYear(int year, std::size_t digits) {
    // Two-digit years lie in the hundred years that end with 2049, as in the invariant calendar.
    if (digits > 2) return year;
    return year <= 49 ? 2000 + year : 1900 + year;
}

std::optional<DateParts> ReadNumericDate(Reader& reader) {
    const std::string_view start = reader.Rest();
    const std::optional<int> first = reader.Number(1, 4);
    if (!first) return std::nullopt;
    // Saved now because the next Number overwrites the count, and the slash forms need it to tell
    // yyyy/M/d from M/d/yyyy.
    const std::size_t firstDigits = reader.LastDigitCount();
    if (firstDigits == 4 && reader.Skip('-')) {  // yyyy-MM-dd
        const std::optional<int> month = reader.Number(1, 2);
        if (month && reader.Skip('-')) {
            if (const std::optional<int> day = reader.Number(1, 2)) return DateParts{*first, *month, *day};
        }
    } else if (reader.Skip('/')) {
        const std::optional<int> second = reader.Number(1, 2);
        if (second && reader.Skip('/')) {
            // Up to four digits, since this may be a day or a year. An oversized day such as
            // 2026/1/1234 passes here and is refused by the range check in ParseDateTime.
            if (const std::optional<int> third = reader.Number(1, 4)) {
                if (firstDigits == 4) return DateParts{*first, *second, *third};  // yyyy/M/d
                if (firstDigits <= 2)
                    return DateParts{FullYear(*third, reader.LastDigitCount()), *first, *second};  // M/d/yyyy
            }
        }
    }
    // In "26 December 2026" the 26 has been consumed by now; putting it back lets ReadNamedDate
    // start from the same place.
    reader.Restore(start);
    return std::nullopt;
}

std::optional<DateParts> ReadNamedDate(Reader& reader) {
    const std::string_view start = reader.Rest();
    // A leading number selects the day-first form; otherwise the text must open with a month name.
    if (const std::optional<int> day = reader.Number(1, 2)) {  // d MMMM yyyy
        if (reader.SkipWhite()) {
            if (const std::optional<int> month = NameIndex(MonthNames, reader.Word());
                month && reader.SkipWhite()) {
                if (const std::optional<int> year = reader.Number(1, 4))
                    return DateParts{FullYear(*year, reader.LastDigitCount()), *month + 1, *day};
            }
        }
    } else if (const std::optional<int> month = NameIndex(MonthNames, reader.Word());
               month && reader.SkipWhite()) {
        if (const std::optional<int> dayOfMonth = reader.Number(1, 2)) {  // MMMM d[,] yyyy
            // The comma is optional but the white space after it is not: "December 26,2026" is
            // refused.
            reader.Skip(',');
            if (reader.SkipWhite()) {
                if (const std::optional<int> year = reader.Number(1, 4))
                    return DateParts{FullYear(*year, reader.LastDigitCount()), *month + 1, *dayOfMonth};
            }
        }
    }
    reader.Restore(start);
    return std::nullopt;
}

std::optional<std::int64_t> ReadFraction(Reader& reader) {
    std::int64_t ticks = 0;
    std::int64_t scale = TimeSpan::TicksPerSecond;
    std::size_t count = 0;
    // Only peeks at the digits, so a refusal leaves the cursor unmoved. Each digit is worth a
    // tenth of the one before: "5" gives 5,000,000 ticks and "0000001" gives 1. An eighth digit
    // would be finer than a tick and is refused.
    for (std::string_view rest = reader.Rest(); count < rest.size() && IsDigit(rest[count]); ++count) {
        if (count == 7) return std::nullopt;
        scale /= 10;
        ticks += (rest[count] - '0') * scale;
    }
    if (count == 0) return std::nullopt;
    // Moves the cursor past the digits just counted; the value returned is not needed.
    reader.Number(count, count);
    return ticks;
}

std::optional<TimeParts> ReadTime(Reader& reader) {
    const std::string_view start = reader.Rest();
    // Puts back everything read so far, since ParseDateTime may go on to read the same text as a
    // zone.
    const auto refuse = [&]() -> std::optional<TimeParts> {
        reader.Restore(start);
        return std::nullopt;
    };
    TimeParts time;
    const std::optional<int> hour = reader.Number(1, 2);
    if (!hour || !reader.Skip(':')) return refuse();
    const std::optional<int> minute = reader.Number(1, 2);
    if (!minute) return refuse();
    time.hour = *hour;
    time.minute = *minute;
    if (reader.Skip(':')) {
        const std::optional<int> second = reader.Number(1, 2);
        if (!second) return refuse();
        time.second = *second;
        if (reader.Skip('.')) {
            const std::optional<std::int64_t> fraction = ReadFraction(reader);
            if (!fraction) return refuse();
            time.fractionTicks = *fraction;
        }
    }
    // An AM or PM designator, after optional white space.
    const std::string_view beforeDesignator = reader.Rest();
    reader.SkipWhite();
    const std::string designator = reader.Word();
    if (designator == "am" || designator == "pm") {
        // With a designator the hour is on the 12-hour clock, so "0:30 AM" and "13:00 PM" are
        // refused. Without one, the callers check the upper bound.
        if (time.hour < 1 || time.hour > 12) return refuse();
        // The remainder turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 9 PM gives 21.
        time.hour = time.hour % 12 + (designator == "pm" ? 12 : 0);
    } else {
        // The word may be a zone such as GMT, so it goes back together with the white space before
        // it.
        reader.Restore(beforeDesignator);
    }
    return time;
}

// The zone's offset from UTC in ticks, or none when the text has no zone.
std::optional<std::optional<std::int64_t>> ReadZone(Reader& reader) {
    const std::string_view start = reader.Rest();
    reader.SkipWhite();
    // This also guarantees a character for the front() call below.
    if (reader.AtEnd()) return std::optional<std::int64_t>();
    if (reader.Skip('Z')) return std::optional<std::int64_t>(0);
    const bool negative = reader.Rest().front() == '-';
    if (reader.Skip('+') || reader.Skip('-')) {
        // Exactly two digits, so "+5" and "+0530" are refused while "+05" and "+05:30" are read.
        const std::optional<int> hours = reader.Number(2, 2);
        if (!hours) return std::nullopt;
        int minutes = 0;
        if (reader.Skip(':')) {
            const std::optional<int> readMinutes = reader.Number(2, 2);
            if (!readMinutes) return std::nullopt;
            minutes = *readMinutes;
        }
        // The limit is 14:00 itself; 14:01 is already too far.
        if (*hours > 14 || minutes > 59 || (*hours == 14 && minutes != 0)) return std::nullopt;
        const std::int64_t offset = (std::int64_t{*hours} * 60 + minutes) * TimeSpan::TicksPerMinute;
        return std::optional<std::int64_t>(negative ? -offset : offset);
    }
    const std::string word = reader.Word();
    if (word == "gmt" || word == "utc") return std::optional<std::int64_t>(0);
    reader.Restore(start);
    return std::nullopt;
}

Failure NotADate(std::string_view text) {
    return Fail("\"" + std::string(text) + "\" is not a date");
}

}  // namespace

Result<DateTime> DateTimeParsing::ParseDateTime(std::string_view text) {
    Reader reader(TrimWhite(text));
    std::optional<int> weekday;
    {
        const std::string_view start = reader.Rest();
        // A month name such as "May" is consumed here as well, hence the restore when it is not a
        // weekday.
        weekday = NameIndex(DayNames, reader.Word());
        if (weekday) {
            reader.Skip(',');
            if (!reader.SkipWhite()) return NotADate(text);
        } else {
            reader.Restore(start);
        }
    }
    std::optional<DateParts> date = ReadNumericDate(reader);
    if (!date) date = ReadNamedDate(reader);
    if (!date) return NotADate(text);

    TimeParts time;
    // After a T the time is mandatory. After white space it is optional, because a zone may follow
    // the date directly, as in "2026-12-26 GMT"; the cursor then returns to before the white
    // space.
    if (reader.Skip('T')) {
        const std::optional<TimeParts> read = ReadTime(reader);
        if (!read) return NotADate(text);
        time = *read;
    } else {
        const std::string_view beforeTime = reader.Rest();
        if (reader.SkipWhite()) {
            if (const std::optional<TimeParts> read = ReadTime(reader))
                time = *read;
            else
                reader.Restore(beforeTime);
        }
    }
    const std::optional<std::optional<std::int64_t>> zone = ReadZone(reader);
    if (!zone || !reader.AtEnd()) return NotADate(text);

    // Runs before the DateTime is built, so bad fields give a failure rather than an exception.
    // Year and month are tested before DaysInMonth uses them. 2025-02-29 and 24:00 are refused.
    if (date->year < 1 || date->year > 9999 || date->month < 1 || date->month > 12 || date->day < 1 ||
        date->day > DateTime::DaysInMonth(date->year, date->month) || time.hour > 23 || time.minute > 59 ||
        time.second > 59)
        return NotADate(text);
    const DateTime clock = DateTime(date->year, date->month, date->day, time.hour, time.minute, time.second)
                               .AddTicks(time.fractionTicks);
    // Compared before the zone shift, because the weekday belongs to the date as written: "Sat, 26
    // Dec 2026 23:30 -05:00" is valid although its UTC time falls on Sunday.
    if (weekday && static_cast<int>(clock.DayOfWeek()) != *weekday)
        return Fail("\"" + std::string(text) + "\" names another day of the week than its date's");
    if (!zone->has_value()) return clock;
    // The offset is local minus UTC, so it is subtracted: 09:00 +05:30 becomes 03:30. Near the
    // ends of the range this can leave years 1 to 9999, which the next line catches.
    const std::int64_t utcTicks = clock.Ticks() - **zone;
    if (utcTicks < DateTime::MinTicks || utcTicks > DateTime::MaxTicks) return NotADate(text);
    return DateTime(utcTicks, DateTimeKind::Utc);
}

Result<TimeSpan> DateTimeParsing::ParseTimeSpan(std::string_view text, const NumberCulture& culture) {
    const auto notASpan = [&] { return Fail("\"" + std::string(text) + "\" is not a time span"); };
    Reader reader(TrimWhite(text));
    const bool negative = reader.Skip('-');
    // Days or hours, depending on what follows: "5" is five days, "5:30" is five hours and a half,
    // "5.06:30" is five days and 6:30.
    const std::optional<int> first = reader.Number(1, 8);
    if (!first) return notASpan();
    std::uint64_t days = 0;
    TimeParts time;
    if (reader.AtEnd()) {
        days = static_cast<std::uint64_t>(*first);
    } else {
        std::optional<int> hour = first;
        if (reader.Skip('.')) {
            days = static_cast<std::uint64_t>(*first);
            // From here on the first number is the day count and the hour is read afresh.
            hour = reader.Number(1, 2);
        } else if (reader.LastDigitCount() > 2) {
            return notASpan();
        }
        if (!hour || !reader.Skip(':')) return notASpan();
        const std::optional<int> minute = reader.Number(1, 2);
        if (!minute) return notASpan();
        time.hour = *hour;
        time.minute = *minute;
        if (reader.Skip(':')) {
            const std::optional<int> second = reader.Number(1, 2);
            if (!second) return notASpan();
            time.second = *second;
            if (reader.Skip('.') || reader.SkipText(culture.numberDecimalSeparator)) {
                const std::optional<std::int64_t> fraction = ReadFraction(reader);
                if (!fraction) return notASpan();
                time.fractionTicks = *fraction;
            }
        }
    }
    // Hours do not carry into days: "24:00" is refused and must be written "1.00:00".
    if (!reader.AtEnd() || time.hour > 23 || time.minute > 59 || time.second > 59) return notASpan();
    // The magnitude in unsigned 64 bits: the most negative span has one tick more than the most
    // positive one.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : INT64_MAX;
    const auto dayTicks = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    // Less than one day after the checks above, so limit - restTicks below cannot wrap.
    const auto restTicks = static_cast<std::uint64_t>(
        (std::int64_t{time.hour} * 3600 + time.minute * 60 + time.second) * TimeSpan::TicksPerSecond +
        time.fractionTicks);
    // The division comes first so that the product cannot overflow. The largest day count is
    // 10,675,199, and the second test then decides whether the time of day still fits.
    if (days > limit / dayTicks || days * dayTicks > limit - restTicks)
        return Fail("\"" + std::string(text) + "\" is too long a time span");
    const std::uint64_t magnitude = days * dayTicks + restTicks;
    // Negated while unsigned, because a magnitude of 2^63 has no positive signed counterpart; 0 -
    // 2^63 wraps to 2^63, which converts to the most negative value.
    return TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude)
                             : static_cast<std::int64_t>(magnitude));
}

}  // namespace utility
