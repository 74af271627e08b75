/*
 * Checks sums, means and standard deviations over integer and floating sequences. Results are
 * compared exactly, without a tolerance, so a change in rounding or in the width of the arithmetic
 * can fail a test. Mean and deviation come back as floating values even for integers, and an empty
 * sequence gives 0 as a sum but NaN for the other two.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <list>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/StatisticsExtensions.h"

namespace utility {
namespace {

TEST(StatisticsExtensions, IntegerSumsWrap) {
    EXPECT_EQ(StatisticsExtensions::Sum(std::vector<int>{1, 2, 3}), 6);
    // Signed overflow is undefined in C++, so the wrapped result can't be left to a plain int
    // addition.
    EXPECT_EQ(StatisticsExtensions::Sum(std::vector<int>{INT_MAX, 1}), INT_MIN);
    EXPECT_EQ(StatisticsExtensions::Sum(std::vector<int>{}), 0);
    EXPECT_EQ(StatisticsExtensions::Sum(std::vector<std::int64_t>{INT64_MAX, 2}), INT64_MIN + 1);
    EXPECT_EQ(StatisticsExtensions::Sum(std::list<int>{-5, 5, -7}), -7);
}

TEST(StatisticsExtensions, FloatingSumsAddInSequenceOrder) {
    // 1e8 + 1 is 1e8 in single precision, so the order decides the result.
    EXPECT_EQ(StatisticsExtensions::Sum(std::vector<float>{1e8f, 1, 1, 1, 1}), 1e8f);
    EXPECT_EQ(StatisticsExtensions::Sum(std::vector<float>{1, 1, 1, 1, 1e8f}), 100'000'004.0f);
    // Neither 0.1 nor 0.2 is exact in binary, and their sum rounds to the double just above 0.3.
    EXPECT_EQ(StatisticsExtensions::Sum(std::vector<double>{0.1, 0.2}), 0.30000000000000004);
}

TEST(StatisticsExtensions, SumOfAMissingSequenceIsAnArgumentError) {
    // The pointer overload can be given no sequence at all, which is an error, unlike an empty
    // sequence, whose sum is 0.
    const std::vector<int>* missing = nullptr;
    try {
        StatisticsExtensions::Sum(missing);
        ADD_FAILURE();
    } catch (const ArgumentNullException& error) {
        EXPECT_STREQ(error.what(), "Value cannot be null. (Parameter 'valueList')");
    }
    const std::vector<int> values{4, 5};
    EXPECT_EQ(StatisticsExtensions::Sum(&values), 9);
}

// In the last case INT_MAX + 1 wraps to -2147483648, and halving that gives -1073741824, which a
// float holds exactly.
TEST(StatisticsExtensions, MeanDividesTheSumByTheCount) {
    // An integer division would give 2 here.
    EXPECT_EQ(StatisticsExtensions::Mean(std::vector<int>{1, 2, 4}), 7.0f / 3.0f);
    EXPECT_EQ(StatisticsExtensions::Mean(std::vector<float>{0.5f, 1.5f}), 1.0f);
    // The integer sum wraps before it is divided.
    EXPECT_EQ(StatisticsExtensions::Mean(std::vector<int>{INT_MAX, 1}), -1'073'741'824.0f);
}

TEST(StatisticsExtensions, PopulationStandardDeviation) {
    // The mean is 5 and the squared deviations add up to 32. Divided by the count of 8 that is 4,
    // with root 2; dividing by 7, as for a sample, would give about 2.14.
    EXPECT_EQ(StatisticsExtensions::StandardDeviation(std::vector<int>{2, 4, 4, 4, 5, 5, 7, 9}), 2.0f);
    EXPECT_EQ(StatisticsExtensions::StandardDeviation(std::vector<float>{3.5f, 3.5f}), 0.0f);
    EXPECT_EQ(StatisticsExtensions::StandardDeviation(std::vector<float>{1, 2}), 0.5f);
}

TEST(StatisticsExtensions, AnEmptySequenceHasNoMeanOrDeviation) {
    // NaN is unequal even to itself, so EXPECT_EQ could not test for it.
    EXPECT_TRUE(std::isnan(StatisticsExtensions::Mean(std::vector<int>{})));
    EXPECT_TRUE(std::isnan(StatisticsExtensions::Mean(std::vector<float>{})));
    EXPECT_TRUE(std::isnan(StatisticsExtensions::StandardDeviation(std::vector<int>{})));
}

}  // namespace
}  // namespace utility
