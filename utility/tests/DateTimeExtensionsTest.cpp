#include <gtest/gtest.h>

#include "utility/DateTimeExtensions.h"
#include "utility/Exceptions.h"

namespace utility {
namespace {

TEST(DateTimeExtensions, UnixMillisecondsRoundHalvesToEven) {
    const DateTime epoch = DateTime::UnixEpoch();
    EXPECT_EQ(DateTimeExtensions::ToUnixMillisecs(epoch), 0);
    EXPECT_EQ(DateTimeExtensions::ToUnixMillisecs(epoch.AddTicks(15'000)), 2);
    EXPECT_EQ(DateTimeExtensions::ToUnixMillisecs(epoch.AddTicks(25'000)), 2);
    EXPECT_EQ(DateTimeExtensions::ToUnixMillisecs(epoch.AddTicks(25'001)), 3);
    EXPECT_EQ(DateTimeExtensions::ToUnixMillisecs(epoch.AddTicks(-15'000)), -2);
    EXPECT_EQ(DateTimeExtensions::ToUnixMillisecs(DateTime(2026, 1, 1, DateTimeKind::Utc)),
              1'767'225'600'000);
}

TEST(DateTimeExtensions, UnixSecondsRoundHalvesToEven) {
    const DateTime epoch = DateTime::UnixEpoch();
    EXPECT_EQ(DateTimeExtensions::ToUnixSeconds(epoch.AddMilliseconds(1500)), 2);
    EXPECT_EQ(DateTimeExtensions::ToUnixSeconds(epoch.AddMilliseconds(2500)), 2);
    EXPECT_EQ(DateTimeExtensions::ToUnixSeconds(epoch.AddMilliseconds(2501)), 3);
    EXPECT_EQ(DateTimeExtensions::ToUnixSeconds(DateTime(2026, 1, 1, DateTimeKind::Utc)), 1'767'225'600);
}

TEST(DateTimeExtensions, TheKindIsIgnored) {
    const DateTime local(2026, 1, 1, 0, 0, 0, DateTimeKind::Local);
    const DateTime utc(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::ToUnixSeconds(local), DateTimeExtensions::ToUnixSeconds(utc));
}

TEST(DateTimeExtensions, FromUnixStampsAreUtc) {
    const DateTime zero = DateTimeExtensions::ToDateTimeFromUnixMillisecs(0);
    EXPECT_EQ(zero, DateTime(1970, 1, 1));
    EXPECT_EQ(zero.Kind(), DateTimeKind::Utc);
    const DateTime seconds = DateTimeExtensions::ToDateTimeFromUnixSeconds(1'767'225'600);
    EXPECT_EQ(seconds, DateTime(2026, 1, 1));
    EXPECT_EQ(seconds.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::ToDateTimeFromUnixMillisecs(-1).Ticks(),
              DateTime::UnixEpochTicks - DateTime::TicksPerMillisecond);
}

TEST(DateTimeExtensions, RoundTripGivesTheReadingToTheNearestMillisecond) {
    const DateTime local(2026, 3, 4, 5, 6, 7, 890, DateTimeKind::Local);
    const DateTime back = DateTimeExtensions::ToDateTimeFromUnixMillisecs(
        DateTimeExtensions::ToUnixMillisecs(local.AddTicks(4999)));
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
}

TEST(DateTimeExtensions, StampsOutsideTheCalendarAreRefused) {
    EXPECT_THROW(DateTimeExtensions::ToDateTimeFromUnixSeconds(300'000'000'000), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTimeExtensions::ToDateTimeFromUnixMillisecs(-62'135'596'800'001),
                 ArgumentOutOfRangeException);
    EXPECT_EQ(DateTimeExtensions::ToDateTimeFromUnixMillisecs(-62'135'596'800'000), DateTime::MinValue());
}

// 2024-06-01 was a Saturday.
TEST(DateTimeExtensions, WeekendAndWorkingDays) {
    EXPECT_TRUE(DateTimeExtensions::IsWeekend(DateTime(2024, 6, 1)));
    EXPECT_TRUE(DateTimeExtensions::IsWeekend(DateTime(2024, 6, 2, 23, 59, 59)));
    EXPECT_FALSE(DateTimeExtensions::IsWeekend(DateTime(2024, 6, 3)));
    EXPECT_TRUE(DateTimeExtensions::IsWorkingDay(DateTime(2024, 6, 7)));
    EXPECT_FALSE(DateTimeExtensions::IsWorkingDay(DateTime(1, 1, 6))) << "the first Saturday of year 1";
}

TEST(DateTimeExtensions, NextWorkdayKeepsTheTimeOfDay) {
    EXPECT_EQ(DateTimeExtensions::NextWorkday(DateTime(2024, 6, 1, 10, 30, 0)),
              DateTime(2024, 6, 3, 10, 30, 0));
    EXPECT_EQ(DateTimeExtensions::NextWorkday(DateTime(2024, 6, 2, 10, 30, 0)),
              DateTime(2024, 6, 3, 10, 30, 0));
    EXPECT_EQ(DateTimeExtensions::NextWorkday(DateTime(2024, 6, 5, 8, 0, 0)), DateTime(2024, 6, 5, 8, 0, 0));
    const DateTime utc(2024, 6, 1, 1, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(DateTimeExtensions::NextWorkday(utc).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeExtensions, InRangeIsInclusiveAndDoesNotSwap) {
    const DateTime start(2024, 1, 1);
    const DateTime end(2024, 12, 31);
    EXPECT_TRUE(DateTimeExtensions::InRange(start, start, end));
    EXPECT_TRUE(DateTimeExtensions::InRange(end, start, end));
    EXPECT_FALSE(DateTimeExtensions::InRange(end.AddTicks(1), start, end));
    EXPECT_FALSE(DateTimeExtensions::InRange(DateTime(2024, 6, 1), end, start));
    EXPECT_TRUE(DateTimeExtensions::InRange(DateTime(2024, 6, 1, DateTimeKind::Utc), start, end));
}

}  // namespace
}  // namespace utility
