/*
 * Builds, combines and prints durations held as one signed 64-bit tick count. Integer components
 * pass through ComponentsToTicks, which checks the range before scaling, while floating-point
 * input and scaling end in FromDoubleTicks, which checks it before casting. Addition and
 * subtraction stay in integers and so remain exact, whereas the double paths lose single ticks
 * once a count passes 2^53. Every operation returns a new value and leaves its operands as they
 * were.
 */
#include "utility/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "utility/Exceptions.h"
#include "utility/MathUtil.h"

namespace utility {

namespace {

constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";

// 2^63 as a double: the first value above every int64 (INT64_MAX itself is not representable).
constexpr double TwoPow63 = 9223372036854775808.0;

constexpr const char* NotANumber = "TimeSpan does not accept floating point Not-a-Number values.";

// A NaN here comes from arithmetic on infinities and is an overflow; NaN arguments are refused
// before, as argument errors.
TimeSpan FromDoubleTicks(double ticks) {
    // The range test has to precede the cast, because converting an out-of-range double to int64
    // is undefined.
    if (std::isnan(ticks) || ticks > TwoPow63 || ticks < -TwoPow63) throw OverflowException(TooLong);
    // INT64_MAX rounds up to exactly 2^63 as a double, so this value is taken as MaxValue instead
    // of an overflow. That lets MaxValue multiplied by 1.0 return MaxValue.
    if (ticks == TwoPow63) return TimeSpan::MaxValue();
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Scales without rounding, so the cast in FromDoubleTicks drops any part of a tick: 1.5 seconds
// gives 15,000,000 ticks, and 0.00019 milliseconds (1.9 ticks) gives 1.
TimeSpan Interval(double value, std::int64_t ticksPerUnit) {
    if (std::isnan(value)) throw ArgumentException(NotANumber);
    return FromDoubleTicks(value * static_cast<double>(ticksPerUnit));
}

std::int64_t ComponentsToTicks(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                               std::int64_t seconds, std::int64_t milliseconds) {
    // Every component is an int, so the sum in milliseconds cannot overflow 64 bits; only the
    // conversion to ticks can.
    const std::int64_t totalMilliseconds =
        (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    // Integer division truncates towards zero, so both limits, 922,337,203,685,477 and its
    // negative, can be multiplied back to ticks without overflow.
    constexpr std::int64_t maxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t minMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
    if (totalMilliseconds > maxMilliseconds || totalMilliseconds < minMilliseconds)
        throw ArgumentOutOfRangeException("", TooLong);
    return totalMilliseconds * TimeSpan::TicksPerMillisecond;
}

}  // namespace

// Components may exceed their usual range or differ in sign, since only the total counts: 1 hour
// and -30 minutes make 30 minutes, and 0 hours and 90 minutes make 1:30:00.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks(ComponentsToTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks(ComponentsToTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, TicksPerDay);
}

// Gives the whole duration as a fraction of the unit, unlike Days(), which truncates: 36 hours is
// 1.5 here and 1 there.
double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks) / static_cast<double>(TicksPerDay);
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks) / static_cast<double>(TicksPerHour);
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks) / static_cast<double>(TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
}

double TimeSpan::TotalMilliseconds() const {
    constexpr double maxMilliseconds = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    constexpr double minMilliseconds = static_cast<double>(INT64_MIN / TicksPerMillisecond);
    const double milliseconds = static_cast<double>(ticks) / static_cast<double>(TicksPerMillisecond);
    // MaxValue is about 922,337,203,685,477.58 milliseconds, so without the clamp the result would
    // exceed the largest whole millisecond.
    if (milliseconds > maxMilliseconds) return maxMilliseconds;
    if (milliseconds < minMilliseconds) return minMilliseconds;
    return milliseconds;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // The builtin reports overflow through its return value, which avoids the undefined behaviour
    // of a plain signed addition.
    if (__builtin_add_overflow(ticks, other.ticks, &result)) throw OverflowException(TooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(ticks, other.ticks, &result)) throw OverflowException(TooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart in 64 bits, so negating it would itself overflow.
    if (ticks == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks == INT64_MIN)
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue "
            "exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks < 0 ? -ticks : ticks);
}

TimeSpan TimeSpan::Multiply(double factor) const {
    if (std::isnan(factor)) throw ArgumentException(NotANumber, "factor");
    // Rounds before FromDoubleTicks, whose cast would otherwise truncate: 3 ticks times 0.5 is 1.5
    // and becomes 2, while 5 ticks times 0.5 is 2.5 and also becomes 2.
    return FromDoubleTicks(MathUtil::RoundHalfToEven(static_cast<double>(ticks) * factor));
}

TimeSpan TimeSpan::Divide(double divisor) const {
    if (std::isnan(divisor)) throw ArgumentException(NotANumber, "divisor");
    // A zero divisor needs no test of its own: nonzero ticks divided by it give an infinity, which
    // ends as an OverflowException.
    return FromDoubleTicks(MathUtil::RoundHalfToEven(static_cast<double>(ticks) / divisor));
}

double TimeSpan::Divide(TimeSpan divisor) const {
    // The ratio is a plain double and nothing throws; a zero divisor yields an infinity, or NaN
    // when both spans are zero.
    return static_cast<double>(ticks) / static_cast<double>(divisor.ticks);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so MinValue prints without overflow.
    const bool negative = ticks < 0;
    // Adding 1 before negating keeps INT64_MIN in range: it becomes 2^63 - 1, and the final
    // unsigned + 1 restores 2^63.
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(ticks + 1)) + 1 : static_cast<std::uint64_t>(ticks);
    const std::uint64_t day = magnitude / TicksPerDay;
    const std::uint64_t rest = magnitude % TicksPerDay;
    // The hour needs no % 24 because rest is already less than one day.
    const unsigned hour = static_cast<unsigned>(rest / TicksPerHour);
    const unsigned minute = static_cast<unsigned>(rest / TicksPerMinute % 60);
    const unsigned second = static_cast<unsigned>(rest / TicksPerSecond % 60);
    const unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);

    // The longest text, that of MinValue, takes 26 characters plus the terminator, so snprintf
    // never truncates and length stays the true count.
    char buffer[48];
    int length = 0;
    if (negative) buffer[length++] = '-';
    if (day != 0)
        length += std::snprintf(buffer + length, sizeof buffer - length, "%llu.",
                                static_cast<unsigned long long>(day));
    length += std::snprintf(buffer + length, sizeof buffer - length, "%02u:%02u:%02u", hour, minute, second);
    // Seven digits, as a second has 10,000,000 ticks; -15,000,000 ticks leave a fraction of
    // 5,000,000 and print as "-00:00:01.5000000".
    if (fraction != 0) length += std::snprintf(buffer + length, sizeof buffer - length, ".%07u", fraction);
    return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace utility
