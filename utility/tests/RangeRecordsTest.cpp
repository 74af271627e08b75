/*
 * Checks that these small records keep their values in the order given and compare field by field.
 */
#include <gtest/gtest.h>

#include "utility/CurrentMaxInteger.h"
#include "utility/FloatRange.h"
#include "utility/IntegerRange.h"

namespace utility {
namespace {

TEST(RangeRecords, CurrentMaxIntegerStartsItsLowerBoundAtZero) {
    const CurrentMaxInteger counter(3, 10);
    EXPECT_EQ(counter.current, 3);
    EXPECT_EQ(counter.min, 0);
    EXPECT_EQ(counter.max, 10);
}

TEST(RangeRecords, RecordsCompareByValue) {
    EXPECT_EQ(FloatRange(0.5f, 2.0f), FloatRange(0.5f, 2.0f));
    // Swapped bounds are kept as given, not sorted.
    EXPECT_NE(FloatRange(0.5f, 2.0f), FloatRange(2.0f, 0.5f));
    EXPECT_EQ(IntegerRange(1, 4).max, 4);
    EXPECT_NE(IntegerRange(1, 4), IntegerRange(1, 5));
    CurrentMaxInteger changed(3, 10);
    // The two-argument constructor sets no lower bound, so min is changed afterwards to show that
    // it counts in the comparison.
    changed.min = 1;
    EXPECT_NE(changed, CurrentMaxInteger(3, 10));
}

}  // namespace
}  // namespace utility
