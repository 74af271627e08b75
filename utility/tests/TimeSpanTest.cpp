#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "utility/Exceptions.h"
#include "utility/TimeSpan.h"

namespace utility {
namespace {

TEST(TimeSpan, ComponentsCarryTheSignOfTheWhole) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    const TimeSpan negative = TimeSpan::FromSeconds(-90);
    EXPECT_EQ(negative.Minutes(), -1);
    EXPECT_EQ(negative.Seconds(), -30);
}

TEST(TimeSpan, FromUnitsKeepsTickPrecisionAndTruncatesTowardsZero) {
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    EXPECT_EQ(TimeSpan::FromSeconds(1).Ticks(), TimeSpan::TicksPerSecond);
    EXPECT_EQ(TimeSpan::FromMinutes(2).Ticks(), 2 * TimeSpan::TicksPerMinute);
    EXPECT_EQ(TimeSpan::FromHours(-1).Ticks(), -TimeSpan::TicksPerHour);
    EXPECT_EQ(TimeSpan::FromDays(0.5).Ticks(), TimeSpan::TicksPerDay / 2);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00019).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00019).Ticks(), -1);
    EXPECT_EQ(TimeSpan::FromTicks(42).Ticks(), 42);
}

TEST(TimeSpan, FromUnitsRefusesNaNAndOverflow) {
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e300), OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(-1e300), OverflowException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), OverflowException);
    EXPECT_EQ(TimeSpan::FromTicks(0).Ticks(), 0);
}

TEST(TimeSpan, TotalsAreDoubles) {
    const TimeSpan span = TimeSpan::FromMilliseconds(90'000);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 0.025);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 90'000.0);
    EXPECT_DOUBLE_EQ(TimeSpan(12, 0, 0).TotalDays(), 0.5);
}

TEST(TimeSpan, TotalMillisecondsIsClampedToTheRange) {
    EXPECT_DOUBLE_EQ(TimeSpan::MaxValue().TotalMilliseconds(), 922337203685477.0);
    EXPECT_DOUBLE_EQ(TimeSpan::MinValue().TotalMilliseconds(), -922337203685477.0);
}

TEST(TimeSpan, ArithmeticAndComparisons) {
    const TimeSpan a = TimeSpan::FromSeconds(3);
    const TimeSpan b = TimeSpan::FromSeconds(1);
    EXPECT_EQ(a + b, TimeSpan::FromSeconds(4));
    EXPECT_EQ(a - b, TimeSpan::FromSeconds(2));
    EXPECT_EQ(-a, TimeSpan::FromSeconds(-3));
    EXPECT_EQ(a * 2.0, TimeSpan::FromSeconds(6));
    EXPECT_EQ(0.5 * a, TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(a / 2.0, TimeSpan::FromSeconds(1.5));
    EXPECT_DOUBLE_EQ(a / b, 3.0);
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
    EXPECT_LT(b, a);
    EXPECT_GT(a, b);
    EXPECT_EQ(TimeSpan::Zero(), TimeSpan());
    TimeSpan c = a;
    c += b;
    c -= TimeSpan::FromSeconds(2);
    EXPECT_EQ(c, TimeSpan::FromSeconds(2));
}

TEST(TimeSpan, MultiplyRoundsToTheNearestTickWithHalvesToEven) {
    EXPECT_EQ((TimeSpan(5) * 0.5).Ticks(), 2);
    EXPECT_EQ((TimeSpan(7) * 0.5).Ticks(), 4);
    EXPECT_EQ((TimeSpan(3) / 2.0).Ticks(), 2);
    EXPECT_THROW(TimeSpan(3) * std::nan(""), ArgumentException);
}

TEST(TimeSpan, ANaNFromArithmeticIsAnOverflow) {
    EXPECT_THROW(TimeSpan::Zero() * std::numeric_limits<double>::infinity(), OverflowException);
    EXPECT_THROW(TimeSpan::Zero() / 0.0, OverflowException);
}

TEST(TimeSpan, OverflowThrowsInsteadOfWrapping) {
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), OverflowException);
    EXPECT_THROW(-TimeSpan::MinValue(), OverflowException);
    EXPECT_THROW(TimeSpan::MinValue().Duration(), OverflowException);
    EXPECT_THROW(TimeSpan::MaxValue() * 2.0, OverflowException);
    EXPECT_THROW(TimeSpan(0, 0, 0, 0, 0) + TimeSpan(INT64_MAX) + TimeSpan(1), OverflowException);
    EXPECT_EQ((TimeSpan::MaxValue() - TimeSpan(1)) + TimeSpan(1), TimeSpan::MaxValue());
}

TEST(TimeSpan, ComponentConstructorsRefuseTooLongDurations) {
    EXPECT_THROW(TimeSpan(INT32_MAX, 23, 59, 59, 999), ArgumentOutOfRangeException);
    EXPECT_NO_THROW(TimeSpan(10'675'199, 0, 0, 0));
}

TEST(TimeSpan, ToStringUsesTheConstantForm) {
    EXPECT_EQ(TimeSpan::Zero().ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-1).ToString(), "-00:00:01");
    EXPECT_EQ(TimeSpan(1).ToString(), "00:00:00.0000001");
    EXPECT_EQ(TimeSpan::MaxValue().ToString(), "10675199.02:48:05.4775807");
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

}  // namespace
}  // namespace utility
