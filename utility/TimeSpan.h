#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace utility {

// A signed duration in 100 ns ticks, the game's time-interval value. Arithmetic that leaves the
// 64-bit tick range throws OverflowException instead of wrapping.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t tickCount) : ticks(tickCount) {}
    // Component constructors; a total outside the tick range is an ArgumentOutOfRangeException.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // value x ticks per unit, truncated towards zero to whole ticks; NaN is an ArgumentException,
    // a result outside the tick range an OverflowException.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const { return ticks; }
    // Components of the duration; each carries the sign of the whole (-90 s has Minutes -1, Seconds -30).
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    // Clamped to the whole milliseconds the tick range can hold, as the game's platform does.
    double TotalMilliseconds() const;

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    // The absolute value; MinValue has none and throws OverflowException.
    TimeSpan Duration() const;
    // Ticks x factor (or / divisor), rounded to the nearest tick with halves to even.
    TimeSpan Multiply(double factor) const;
    TimeSpan Divide(double divisor) const;
    double Divide(TimeSpan divisor) const;

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    TimeSpan operator*(double factor) const { return Multiply(factor); }
    friend TimeSpan operator*(double factor, TimeSpan span) { return span.Multiply(factor); }
    TimeSpan operator/(double divisor) const { return Divide(divisor); }
    double operator/(TimeSpan divisor) const { return Divide(divisor); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr bool operator==(const TimeSpan&) const = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.02:03:04.5000000" or "-00:00:01".
    std::string ToString() const;

private:
    std::int64_t ticks = 0;
};

}  // namespace utility
