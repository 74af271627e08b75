/*
 * Exercises Result and Status as return types. ParseDigit and CheckEven produce successes and
 * failures, Describe passes a failure on into a result of another type, and the tests read both
 * sides back, including the side that is not there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "utility/Exceptions.h"
#include "utility/Result.h"

namespace utility {
namespace {

Result<int> ParseDigit(char c) {
    if (c < '0' || c > '9') return Fail(std::string("not a digit: ") + c);
    return c - '0';
}

Status CheckEven(int value) {
    if (value % 2 != 0) return Fail("odd");
    // An empty initialiser gives a successful Status.
    return {};
}

// A failure passed up unchanged keeps its message.
Result<std::string> Describe(char c) {
    Result<int> digit = ParseDigit(c);
    // digit is a Result<int> and cannot be returned as a Result<std::string>, so only its failure
    // is moved out and converted.
    if (!digit) return std::move(digit).TakeFailure();
    return std::to_string(*digit * 2);
}

TEST(Result, AValueReadsBackAndAFailureKeepsItsMessage) {
    const Result<int> seven = ParseDigit('7');
    ASSERT_TRUE(seven.Ok());
    EXPECT_EQ(*seven, 7);
    EXPECT_EQ(seven.ValueOr(-1), 7);

    const Result<int> letter = ParseDigit('x');
    ASSERT_FALSE(letter);
    EXPECT_EQ(letter.Error(), "not a digit: x");
    EXPECT_EQ(letter.ValueOr(-1), -1);

    EXPECT_EQ(*Describe('4'), "8");
    EXPECT_EQ(Describe('?').Error(), "not a digit: ?");
}

TEST(Result, ReadingTheWrongSideIsAnErrorOfUse) {
    const Result<int> failed = ParseDigit('x');
    // The cast to void marks the unused value as intended, since only the exception matters.
    EXPECT_THROW((void)failed.Value(), InvalidOperationException);
    EXPECT_THROW((void)ParseDigit('1').Error(), InvalidOperationException);
    EXPECT_THROW((void)CheckEven(2).Error(), InvalidOperationException);
}

TEST(Result, AStatusIsASuccessOrAFailure) {
    EXPECT_TRUE(CheckEven(2).Ok());
    EXPECT_TRUE(Status::Success().Ok());
    const Status odd = CheckEven(3);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.Error(), "odd");
}

TEST(Result, HoldsMoveOnlyValues) {
    Result<std::unique_ptr<int>> owned = std::make_unique<int>(5);
    ASSERT_TRUE(owned);
    // Value() has to be called on an rvalue here, because a unique_ptr can be moved out but not
    // copied.
    std::unique_ptr<int> taken = std::move(owned).Value();
    EXPECT_EQ(*taken, 5);
}

}  // namespace
}  // namespace utility
