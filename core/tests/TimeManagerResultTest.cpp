/*
 * Checks the value type that carries a time in seconds since 1900 and whether it came from the
 * network: its conversion to a UTC date, its order, its setters and its equality. Order looks at
 * the seconds alone while equality looks at both fields, so two results can compare as 0 and still
 * be unequal.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/services/TimeManagerResult.h"
#include "utility/Tuple.h"

namespace {

using core::TimeManagerResult;
using utility::DateTime;
using utility::DateTimeKind;

TEST(TimeManagerResult, AsDateTimeCountsFrom1900Utc) {
    EXPECT_EQ(TimeManagerResult(false, 0).AsDateTime(), DateTime(1900, 1, 1, DateTimeKind::Utc));
    EXPECT_EQ(TimeManagerResult(false, 0).AsDateTime().Kind(), DateTimeKind::Utc);
    // 100.5 s are 1 minute, 40 seconds and 500 milliseconds.
    EXPECT_EQ(TimeManagerResult(true, 100.5).AsDateTime(),
              DateTime(1900, 1, 1, 0, 1, 40, 500, DateTimeKind::Utc));
    // 2026-12-26 09:00 UTC is 4,007,264,400 s after the protocol's epoch.
    EXPECT_EQ(TimeManagerResult(true, 4'007'264'400.0).AsDateTime(),
              DateTime(2026, 12, 26, 9, 0, 0, DateTimeKind::Utc));
}

TEST(TimeManagerResult, AsDateTimeKeepsWholeMilliseconds) {
    const DateTime epoch(1900, 1, 1, DateTimeKind::Utc);
    // The conversion rounds to the nearest millisecond: 0.4 ms becomes 0 and 0.6 ms becomes 1.
    EXPECT_EQ(TimeManagerResult(true, 0.0004).AsDateTime(), epoch);
    EXPECT_EQ(TimeManagerResult(true, 0.0006).AsDateTime(), epoch.AddTicks(DateTime::TicksPerMillisecond));
}

struct Comparison {
    TimeManagerResult left;
    TimeManagerResult right;
    int expected;
};

TEST(TimeManagerResult, CompareToOrdersBySecondsAlone) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN sorts below even -1e300 and equal to another NaN, which keeps the order consistent where
    // plain comparisons with NaN would all be false.
    const Comparison cases[] = {
        {{true, 1.0}, {true, 2.0}, -1},   {{true, 2.0}, {true, 1.0}, 1},
        {{true, 5.0}, {false, 5.0}, 0},  // where the time came from does not order it
        {{false, 5.0}, {true, 4.5}, 1},   {{true, nan}, {true, -1e300}, -1},
        {{true, -1e300}, {true, nan}, 1}, {{true, nan}, {false, nan}, 0},
    };
    for (const Comparison& c : cases)
        EXPECT_EQ(c.left.CompareTo(c.right), c.expected) << c.left.Seconds() << " vs " << c.right.Seconds();
}

TEST(TimeManagerResult, PropertiesWriteThrough) {
    TimeManagerResult result(false, 1.0);
    result.SetIsFromNetwork(true);
    result.SetSeconds(42.25);
    EXPECT_TRUE(result.IsFromNetwork());
    EXPECT_EQ(result.Seconds(), 42.25);
}

TEST(TimeManagerResult, EqualityLooksAtBothFieldsAsTheQueuedPairsDo) {
    using Pair = utility::Tuple<TimeManagerResult, int>;
    // The pairs compare their items with the result's own equality, so a different source or
    // different seconds make them unequal.
    EXPECT_EQ(Pair(TimeManagerResult(true, 3.0), 1), Pair(TimeManagerResult(true, 3.0), 1));
    EXPECT_FALSE(Pair(TimeManagerResult(true, 3.0), 1) == Pair(TimeManagerResult(false, 3.0), 1));
    EXPECT_FALSE(Pair(TimeManagerResult(true, 3.0), 1) == Pair(TimeManagerResult(true, 3.5), 1));
}

}  // namespace
