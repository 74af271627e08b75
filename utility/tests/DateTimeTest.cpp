#include <gtest/gtest.h>

#include <cmath>

#include "utility/DateTime.h"
#include "utility/Exceptions.h"

namespace utility {
namespace {

TEST(DateTime, ConstructionFromPartsReadsBack) {
    const DateTime date(2026, 12, 26, 9, 13, 37, 250, DateTimeKind::Utc);
    EXPECT_EQ(date.Year(), 2026);
    EXPECT_EQ(date.Month(), 12);
    EXPECT_EQ(date.Day(), 26);
    EXPECT_EQ(date.Hour(), 9);
    EXPECT_EQ(date.Minute(), 13);
    EXPECT_EQ(date.Second(), 37);
    EXPECT_EQ(date.Millisecond(), 250);
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(date.DayOfYear(), 360);
    EXPECT_EQ(date.Date(), DateTime(2026, 12, 26));
    EXPECT_EQ(date.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 9, 13, 37, 250));
}

TEST(DateTime, DefaultIsMinValueUnspecified) {
    const DateTime date;
    EXPECT_EQ(date.Ticks(), 0);
    EXPECT_EQ(date.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(date, DateTime::MinValue());
    EXPECT_EQ(date.Year(), 1);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Monday);
}

TEST(DateTime, KnownTickCounts) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxValue().Ticks());
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
}

TEST(DateTime, CalendarRoundTripsOverLeapDaysAndCenturies) {
    for (int year : {1, 4, 100, 400, 1600, 1900, 2000, 2024, 2100, 9999}) {
        for (int month = 1; month <= 12; ++month) {
            const int days = DateTime::DaysInMonth(year, month);
            for (int day : {1, days}) {
                const DateTime date(year, month, day);
                EXPECT_EQ(date.Year(), year);
                EXPECT_EQ(date.Month(), month);
                EXPECT_EQ(date.Day(), day);
            }
        }
    }
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::IsLeapYear(10000), ArgumentOutOfRangeException);
}

TEST(DateTime, InvalidPartsAreRefused) {
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 0, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 60, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 60), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(std::int64_t{-1}), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(std::int64_t{0}, static_cast<DateTimeKind>(3)), ArgumentException);
}

TEST(DateTime, AddRoundsToWholeMillisecondsWithHalvesAwayFromZero) {
    const DateTime epoch = DateTime::UnixEpoch();
    EXPECT_EQ(epoch.AddMilliseconds(1.5).Ticks() - epoch.Ticks(), 2 * DateTime::TicksPerMillisecond);
    EXPECT_EQ(epoch.AddMilliseconds(2.5).Ticks() - epoch.Ticks(), 3 * DateTime::TicksPerMillisecond);
    EXPECT_EQ(epoch.AddMilliseconds(-1.5).Ticks() - epoch.Ticks(), -2 * DateTime::TicksPerMillisecond);
    EXPECT_EQ(epoch.AddMilliseconds(0.4).Ticks(), epoch.Ticks());
    EXPECT_EQ(epoch.AddSeconds(0.0015).Ticks() - epoch.Ticks(), 2 * DateTime::TicksPerMillisecond);
    EXPECT_EQ(epoch.AddMinutes(1), epoch + TimeSpan::FromMinutes(1));
    EXPECT_EQ(epoch.AddHours(-1), epoch - TimeSpan::FromHours(1));
    EXPECT_EQ(epoch.AddDays(1.5), epoch + TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(epoch.AddTicks(7).Ticks(), epoch.Ticks() + 7);
    EXPECT_EQ(epoch.AddDays(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, AddOutsideTheRangeIsRefused) {
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddMilliseconds(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddDays(1e7), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddDays(std::nan("")), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan::MinValue(), ArgumentOutOfRangeException);
    EXPECT_EQ(DateTime::MaxValue().AddTicks(-DateTime::MaxTicks), DateTime::MinValue());
}

TEST(DateTime, SubtractionGivesATimeSpanIgnoringKinds) {
    const DateTime later(2026, 1, 2, DateTimeKind::Utc);
    const DateTime earlier(2026, 1, 1, DateTimeKind::Local);
    EXPECT_EQ(later - earlier, TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(earlier - later, TimeSpan(-1, 0, 0, 0));
    EXPECT_EQ(later.Subtract(TimeSpan(1, 0, 0, 0)), DateTime(2026, 1, 1));
}

TEST(DateTime, ComparisonsLookAtTicksOnly) {
    const DateTime utc(2026, 1, 1, DateTimeKind::Utc);
    const DateTime local(2026, 1, 1, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_GE(local, utc);
    EXPECT_NE(utc, utc.AddTicks(1));
}

TEST(DateTime, SpecifyKindKeepsTheTicks) {
    const DateTime date(2026, 5, 4, 3, 2, 1);
    const DateTime utc = DateTime::SpecifyKind(date, DateTimeKind::Utc);
    EXPECT_EQ(utc.Ticks(), date.Ticks());
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, LocalAndUniversalConversionsUseTheGivenOffset) {
    const TimeSpan offset(2, 0, 0);
    const DateTime utc(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime(offset);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 12);
    EXPECT_EQ(local.ToLocalTime(offset), local);
    const DateTime back = local.ToUniversalTime(offset);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.Ticks(), utc.Ticks());
    EXPECT_EQ(back.ToUniversalTime(offset).Ticks(), utc.Ticks());
    const DateTime unspecified(2026, 6, 1, 10, 0, 0);
    EXPECT_EQ(unspecified.ToLocalTime(offset).Hour(), 12);
    EXPECT_EQ(unspecified.ToUniversalTime(offset).Hour(), 8);
}

TEST(DateTime, ConversionsClampAtTheEndsAndRefuseWildOffsets) {
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(TimeSpan(1, 0, 0)).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(TimeSpan(1, 0, 0)).Ticks(), DateTime::MinTicks);
    EXPECT_THROW(DateTime::UnixEpoch().ToLocalTime(TimeSpan(15, 0, 0)), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::UnixEpoch().ToUniversalTime(TimeSpan(-15, 0, 0)), ArgumentOutOfRangeException);
}

TEST(DateTime, ToStringIsTheRoundTripForm) {
    EXPECT_EQ(DateTime(2026, 12, 26, 9, 13, 37, DateTimeKind::Utc).ToString(),
              "2026-12-26T09:13:37.0000000Z");
    EXPECT_EQ(DateTime(2026, 12, 26, 9, 13, 37, 5).ToString(), "2026-12-26T09:13:37.0050000");
    EXPECT_EQ(DateTime(1, 1, 1, DateTimeKind::Local).AddTicks(1).ToString(), "0001-01-01T00:00:00.0000001");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31T23:59:59.9999999");
}

}  // namespace
}  // namespace utility
