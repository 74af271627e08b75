/*
 * Runs app::ParseGameOptions and app::GameUsage inside the test process, so no game is started. A
 * table of refused command lines feeds one parameterised test that compares the whole error text,
 * so a change of wording fails here too. The other two tests read a line of accepted flags field
 * by field and hold the usage text against app::GameFlags().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameOptions.h"

namespace {

// The name becomes the suffix of the generated test name, so it has to be unique and made of
// letters and digits.
struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
};

class RefusedCommandLines : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCommandLines, SayWhatIsWrong) {
    const utility::Result<app::GameOptions> parsed = app::ParseGameOptions(GetParam().arguments);
    ASSERT_FALSE(parsed.Ok());
    EXPECT_EQ(parsed.Error(), GetParam().error);
}

// The numeric cases sit just outside the bounds: 1000000.5 is above 1000000, and 4294967296 is
// 2^32, one more than the largest 32-bit seed. In SecondsMissing the flag comes last, so there is
// no next argument to take as its value.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLines,
    ::testing::Values(
        RefusedCase{
            "SecondsNaN", {"--seconds", "nan"}, "--seconds needs a number from 0 to 1000000, not 'nan'"},
        RefusedCase{
            "SecondsInfinite", {"--seconds", "inf"}, "--seconds needs a number from 0 to 1000000, not 'inf'"},
        RefusedCase{
            "SecondsNegative", {"--seconds", "-1"}, "--seconds needs a number from 0 to 1000000, not '-1'"},
        RefusedCase{"SecondsPastTheBound",
                    {"--seconds", "1000000.5"},
                    "--seconds needs a number from 0 to 1000000, not '1000000.5'"},
        RefusedCase{
            "SecondsWithAUnit", {"--seconds", "5s"}, "--seconds needs a number from 0 to 1000000, not '5s'"},
        RefusedCase{"SecondsMissing", {"--headless", "--seconds"}, "--seconds needs a value"},
        RefusedCase{
            "EmptyDataDirectory", {"--data-dir", ""}, "--data-dir needs a directory, not an empty name"},
        RefusedCase{"EmptyScript", {"--script", ""}, "--script needs a file, not an empty name"},
        RefusedCase{
            "NegativeSeed", {"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        RefusedCase{"SeedPast32Bits",
                    {"--seed", "4294967296"},
                    "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        RefusedCase{"UnknownFlag", {"--headless", "--fast"}, "unknown argument '--fast'"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(GameOptions, ReadEveryFlagWithItsValue) {
    // 4294967295 is the highest seed accepted, the counterpart of the refused 4294967296. 2.5 has
    // an exact binary form, so comparing with EXPECT_EQ needs no tolerance.
    const utility::Result<app::GameOptions> parsed = app::ParseGameOptions(
        {"--headless", "--seconds", "2.5", "--data-dir", "/tmp/d", "--language", "es", "--offline", "--seed",
         "4294967295", "--script", "flow.txt", "--dump", "--print-save", "--quiet", "-h"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_TRUE(parsed->headless);
    EXPECT_EQ(parsed->seconds, 2.5);
    EXPECT_EQ(parsed->dataDirectory, "/tmp/d");
    EXPECT_EQ(parsed->language, "es");
    EXPECT_TRUE(parsed->offline);
    EXPECT_EQ(parsed->seed, 4294967295u);
    EXPECT_EQ(parsed->script, "flow.txt");
    EXPECT_TRUE(parsed->dump);
    EXPECT_TRUE(parsed->printSave);
    EXPECT_TRUE(parsed->quiet);
    EXPECT_TRUE(parsed->help);
}

TEST(GameOptions, TheUsageShowsEveryFlag) {
    const std::string usage = app::GameUsage();
    // The two leading spaces tie the match to the indented list, so a flag mentioned after a
    // single space in running text does not count.
    for (const app::GameFlag& flag : app::GameFlags())
        EXPECT_NE(usage.find(std::string("  ") + flag.name), std::string::npos) << flag.name;
}

}  // namespace
