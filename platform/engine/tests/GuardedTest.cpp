/*
 * Checks that Guarded turns whatever a call throws into a false return and one logged Exception
 * message, and leaves a call that returns alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"
#include "testsupport/LogCapture.h"
#include "utility/Exceptions.h"

namespace engine {
namespace {

struct ThrownCase {
    const char* name;
    std::function<void()> call;
    const char* unknownText;  // nullptr: the default text
    // The whole message: a standard exception gives "Exception: " plus its what(), while
    // InvalidOperationException is logged under its own type name.
    const char* logged;
};

class GuardedCall : public ::testing::TestWithParam<ThrownCase> {};

TEST_P(GuardedCall, LogsWhatTheCallThrewOnceAsAnExceptionAndReportsIt) {
    const ThrownCase& given = GetParam();
    testsupport::LogCapture log(true);
    // A null text picks the one-argument form, so those cases check the default wording.
    const bool returned = given.unknownText ? Guarded(given.call, given.unknownText) : Guarded(given.call);
    EXPECT_FALSE(returned);
    // An assertion that ends the test, since the next lines index the first message.
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].first, LogType::Exception);
    EXPECT_EQ(log.Messages()[0].second, given.logged);
}

// The int and the std::string carry no what(), so they show the fallback text: the default one,
// then the caller's own, which replaces the whole message.
INSTANTIATE_TEST_SUITE_P(
    Thrown, GuardedCall,
    ::testing::Values(ThrownCase{"StandardException", [] { throw std::runtime_error("the hook broke"); },
                                 nullptr, "Exception: the hook broke"},
                      ThrownCase{"GameException",
                                 [] { throw utility::InvalidOperationException("no adapter"); }, nullptr,
                                 "InvalidOperationException: no adapter"},
                      ThrownCase{"OtherValue", [] { throw 7; }, nullptr, "Exception: unknown error"},
                      ThrownCase{"OtherValueWithThePlacesOwnText", [] { throw std::string("text"); },
                                 "Exception: unknown error on a worker thread",
                                 "Exception: unknown error on a worker thread"}),
    [](const ::testing::TestParamInfo<ThrownCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(GuardedCall, ACallThatReturnsRunsOnceAndLogsNothing) {
    testsupport::LogCapture log(true);
    int runs = 0;
    EXPECT_TRUE(Guarded([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace
}  // namespace engine
