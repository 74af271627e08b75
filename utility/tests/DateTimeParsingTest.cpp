#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "utility/DateTime.h"
#include "utility/DateTimeParsing.h"
#include "utility/NumberCulture.h"
#include "utility/Random.h"
#include "utility/StringExtensions.h"
#include "utility/TimeSpan.h"

namespace utility {
namespace {

struct DateCase {
    const char* name;
    const char* text;
    std::int64_t ticks;  // -1: refused
    DateTimeKind kind;
};

constexpr std::int64_t Refused = -1;

class DateParsingCases : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateParsingCases, MatchesTheKnownAnswer) {
    const Result<DateTime> parsed = DateTimeParsing::ParseDateTime(GetParam().text);
    if (GetParam().ticks == Refused) {
        EXPECT_FALSE(parsed) << (parsed ? parsed->ToString() : "");
        return;
    }
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed->Ticks(), GetParam().ticks) << parsed->ToString();
    EXPECT_EQ(parsed->Kind(), GetParam().kind);
}

constexpr auto Unspecified = DateTimeKind::Unspecified;
constexpr auto Utc = DateTimeKind::Utc;

// Ticks from a separate calendar computation: days since 0001-01-01 x 864,000,000,000 plus the
// time of day.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateParsingCases,
    testing::Values(
        DateCase{"IsoDate", "2024-05-01", 638'501'184'000'000'000, Unspecified},
        DateCase{"IsoDateAndTime", "2024-05-01T13:45:30", 638'501'679'300'000'000, Unspecified},
        DateCase{"IsoWithFraction", "2024-05-01T13:45:30.1234567", 638'501'679'301'234'567, Unspecified},
        DateCase{"IsoWithShortFraction", "2024-05-01T13:45:30.5", 638'501'679'305'000'000, Unspecified},
        DateCase{"IsoUtc", "2024-05-01T13:45:30Z", 638'501'679'300'000'000, Utc},
        DateCase{"IsoOffsetIsTurnedIntoUtc", "2024-05-01T13:45:30+02:00", 638'501'607'300'000'000, Utc},
        DateCase{"IsoNegativeOffset", "2024-05-01T13:45:30-05:30", 638'501'877'300'000'000, Utc},
        DateCase{"SpaceInsteadOfT", " 2024-05-01 13:45 ", 638'501'679'000'000'000, Unspecified},
        DateCase{"InvariantShortDate", "05/01/2024", 638'501'184'000'000'000, Unspecified},
        DateCase{"InvariantGeneralForm", "5/1/2024 13:45:30", 638'501'679'300'000'000, Unspecified},
        DateCase{"AfternoonDesignator", "5/1/2024 1:45:30 PM", 638'501'679'300'000'000, Unspecified},
        DateCase{"MidnightDesignator", "5/1/2024 12:00 am", 638'501'184'000'000'000, Unspecified},
        DateCase{"YearFirstWithSlashes", "2024/5/1", 638'501'184'000'000'000, Unspecified},
        DateCase{"TwoDigitYearThisCentury", "5/1/24", 638'501'184'000'000'000, Unspecified},
        DateCase{"TwoDigitYearLastCentury", "5/1/50", 615'148'128'000'000'000, Unspecified},
        DateCase{"LongDate", "Wednesday, 01 May 2024", 638'501'184'000'000'000, Unspecified},
        DateCase{"MonthFirst", "May 1, 2024", 638'501'184'000'000'000, Unspecified},
        DateCase{"MonthAbbreviation", "1 sep 2024 08:00", 638'607'744'000'000'000, Unspecified},
        DateCase{"Rfc1123", "Wed, 01 May 2024 13:45:30 GMT", 638'501'679'300'000'000, Utc},
        DateCase{"LeapDay", "2024-02-29", 638'447'616'000'000'000, Unspecified},
        DateCase{"FirstDay", "0001-01-01", 0, Unspecified},
        DateCase{"LastMoment", "9999-12-31T23:59:59.9999999", DateTime::MaxTicks, Unspecified},
        DateCase{"NotALeapYear", "2023-02-29", Refused, Unspecified},
        DateCase{"MonthThirteen", "2024-13-01", Refused, Unspecified},
        DateCase{"YearZero", "0000-01-01", Refused, Unspecified},
        DateCase{"Hour24", "2024-05-01T24:00", Refused, Unspecified},
        DateCase{"WrongWeekday", "Monday, 01 May 2024", Refused, Unspecified},
        DateCase{"TimeAlone", "13:45", Refused, Unspecified},
        DateCase{"EightFractionDigits", "2024-05-01T13:45:30.12345678", Refused, Unspecified},
        DateCase{"OffsetPastTheFirstDay", "0001-01-01T00:00+01:00", Refused, Unspecified},
        DateCase{"TrailingText", "2024-05-01 soon", Refused, Unspecified},
        DateCase{"ThirteenPm", "5/1/2024 13:00 PM", Refused, Unspecified},
        DateCase{"DayMonthYearWithSlashes", "31/12/2024", Refused, Unspecified},
        DateCase{"Empty", "", Refused, Unspecified}, DateCase{"Words", "tomorrow", Refused, Unspecified}),
    [](const testing::TestParamInfo<DateCase>& caseInfo) { return std::string(caseInfo.param.name); });

struct SpanCase {
    const char* name;
    const char* text;
    bool parses;
    std::int64_t ticks;
};

class TimeSpanParsingCases : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimeSpanParsingCases, MatchesTheKnownAnswer) {
    const Result<TimeSpan> parsed = DateTimeParsing::ParseTimeSpan(GetParam().text);
    ASSERT_EQ(parsed.Ok(), GetParam().parses) << (parsed ? parsed->ToString() : parsed.Error());
    if (parsed) {
        EXPECT_EQ(parsed->Ticks(), GetParam().ticks);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TimeSpanParsingCases,
    testing::Values(SpanCase{"HoursAndMinutes", "01:02", true, 37'200'000'000},
                    SpanCase{"WithSeconds", "01:02:03", true, 37'230'000'000},
                    SpanCase{"WithDays", "1.02:03:04", true, 937'840'000'000},
                    SpanCase{"WithFraction", "00:00:01.5", true, 15'000'000},
                    SpanCase{"SevenFractionDigits", "00:00:00.0000001", true, 1},
                    SpanCase{"Negative", " -1.00:00:00 ", true, -864'000'000'000},
                    SpanCase{"DaysAlone", "3", true, 2'592'000'000'000},
                    SpanCase{"OneDigitParts", "1:2:3", true, 37'230'000'000},
                    SpanCase{"Largest", "10675199.02:48:05.4775807", true, INT64_MAX},
                    SpanCase{"Smallest", "-10675199.02:48:05.4775808", true, INT64_MIN},
                    SpanCase{"PastTheLargest", "10675199.02:48:05.4775808", false, 0},
                    SpanCase{"TooManyDays", "99999999", false, 0}, SpanCase{"Hour24", "24:00", false, 0},
                    SpanCase{"Minute60", "00:60", false, 0}, SpanCase{"Second60", "00:00:60", false, 0},
                    SpanCase{"EightFractionDigits", "00:00:00.12345678", false, 0},
                    SpanCase{"FractionWithoutSeconds", "00:00.5", false, 0},
                    SpanCase{"ThreeDigitHours", "100:00", false, 0}, SpanCase{"PlusSign", "+01:00", false, 0},
                    SpanCase{"Empty", "", false, 0}, SpanCase{"TrailingColon", "01:", false, 0}),
    [](const testing::TestParamInfo<SpanCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(DateTimeParsing, TheTimeSpanFractionMayUseTheCulturesSeparator) {
    NumberCulture comma;
    comma.numberDecimalSeparator = ",";
    EXPECT_EQ(DateTimeParsing::ParseTimeSpan("00:00:01,25", comma)->Ticks(), 12'500'000);
    EXPECT_EQ(DateTimeParsing::ParseTimeSpan("00:00:01.25", comma)->Ticks(), 12'500'000);
    EXPECT_FALSE(DateTimeParsing::ParseTimeSpan("00:00:01,25"));
}

TEST(DateTimeParsing, ParsingTheTextOfADateGivesItBack) {
    Random random(21);
    for (int n = 0; n < 1000; ++n) {
        const auto ticks = static_cast<std::int64_t>(
            ((static_cast<std::uint64_t>(random.NextUInt32()) << 32) | random.NextUInt32()) %
            static_cast<std::uint64_t>(DateTime::MaxTicks + 1));
        const DateTime date(ticks, n % 2 == 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
        const Result<DateTime> parsed = DateTimeParsing::ParseDateTime(date.ToString());
        ASSERT_TRUE(parsed) << date.ToString();
        ASSERT_EQ(parsed->Ticks(), ticks) << date.ToString();
        ASSERT_EQ(parsed->Kind(), date.Kind());
    }
}

TEST(DateTimeParsing, ParsingTheTextOfATimeSpanGivesItBack) {
    Random random(22);
    for (int n = 0; n < 1000; ++n) {
        const auto ticks = static_cast<std::int64_t>((static_cast<std::uint64_t>(random.NextUInt32()) << 32) |
                                                     random.NextUInt32());
        const TimeSpan span(ticks >> (n % 40));
        ASSERT_EQ(DateTimeParsing::ParseTimeSpan(span.ToString())->Ticks(), span.Ticks()) << span.ToString();
    }
    EXPECT_EQ(DateTimeParsing::ParseTimeSpan(TimeSpan::MinValue().ToString())->Ticks(), INT64_MIN);
}

TEST(DateTimeParsing, FailuresSayWhatWasRead) {
    EXPECT_EQ(DateTimeParsing::ParseDateTime("soon").Error(), "\"soon\" is not a date");
    EXPECT_EQ(DateTimeParsing::ParseTimeSpan("soon").Error(), "\"soon\" is not a time span");
}

TEST(StringExtensions, ToDateTimeFallsBackToTheFirstDayOf2000) {
    EXPECT_EQ(StringExtensions::ToDateTime("not a date"), DateTime(2000, 1, 1));
    EXPECT_EQ(StringExtensions::ToDateTime("not a date").Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(StringExtensions::ToDateTime(std::nullopt), DateTime(2000, 1, 1));
    EXPECT_EQ(StringExtensions::ToDateTime("x", DateTime(1999, 2, 3)), DateTime(1999, 2, 3));
    EXPECT_EQ(StringExtensions::ToDateTime("2024-05-01"), DateTime(2024, 5, 1));
    EXPECT_TRUE(StringExtensions::IsDateTime("May 1, 2024"));
    EXPECT_FALSE(StringExtensions::IsDateTime("2024-02-30"));
    EXPECT_FALSE(StringExtensions::IsDateTime(std::nullopt));
}

TEST(StringExtensions, ToTimeSpanFallsBackToZero) {
    EXPECT_EQ(StringExtensions::ToTimeSpan("x"), TimeSpan::Zero());
    EXPECT_EQ(StringExtensions::ToTimeSpan("x", TimeSpan(0, 0, 5)), TimeSpan(0, 0, 5));
    EXPECT_EQ(StringExtensions::ToTimeSpan("0:05"), TimeSpan(0, 5, 0));
    EXPECT_TRUE(StringExtensions::IsTimeSpan("1.00:00"));
    EXPECT_FALSE(StringExtensions::IsTimeSpan("1:60"));
    EXPECT_FALSE(StringExtensions::IsTimeSpan(std::nullopt));
}

}  // namespace
}  // namespace utility
