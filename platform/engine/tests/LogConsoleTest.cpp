/*
 * Checks which log messages reach standard error, and in what form, under the console's colour and
 * quiet settings. The fixture writes a fixed sample of four message types through the log and
 * compares the captured stream byte for byte. A separate parameterised test covers the decision
 * whether to use colour at all. The settings are global to the process, so the fixture puts them
 * back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "testsupport/LogCapture.h"

namespace engine {
namespace {

// What the console shows of a few messages, with the console's style set for the test.
class LogConsole : public ::testing::Test {
protected:
    ~LogConsole() override {
        Log::SetConsoleColour(false);
        Log::SetConsoleQuiet(false);
        Log::SetEchoToStderr(echo);
    }
    // Echo has to be on before the messages are written, or the captured text would not show what
    // the console prints.
    std::string Console(const std::vector<std::pair<LogType, std::string>>& messages) {
        Log::SetEchoToStderr(true);
        ::testing::internal::CaptureStderr();
        for (const auto& [type, message] : messages) Log::Write(type, message);
        return ::testing::internal::GetCapturedStderr();
    }
    // Read while the fixture is constructed, before Console() switches echo on, so the destructor
    // can restore the earlier value.
    const bool echo = Log::EchoToStderr();
    const std::vector<std::pair<LogType, std::string>> sample = {
        {LogType::Log, "VorquelEntity.StandaloneEncryptedStorageAdapter: Save success."},
        {LogType::Warning, "[TimeManager] slow"},
        {LogType::Error, "Settings file 'x' couldn't keep 'y': disk I/O error"},
        {LogType::Exception, "InvalidOperationException: no"}};
};

TEST_F(LogConsole, WritesMessagesExactlyAsGivenByDefault) {
    EXPECT_EQ(Console(sample),
              "VorquelEntity.StandaloneEncryptedStorageAdapter: Save success.\n[TimeManager] slow\n"
              "Settings file 'x' couldn't keep 'y': disk I/O error\nInvalidOperationException: no\n");
}

// The reset code comes before the newline, so colour never runs on into the next line. Plain
// messages get no codes, and exceptions share the red of errors.
TEST_F(LogConsole, ColourWrapsWarningsAndErrorsWithoutChangingAText) {
    Log::SetConsoleColour(true);
    EXPECT_EQ(Console(sample),
              "VorquelEntity.StandaloneEncryptedStorageAdapter: Save success.\n"
              "\x1b[33m[TimeManager] slow\x1b[0m\n"
              "\x1b[31mSettings file 'x' couldn't keep 'y': disk I/O error\x1b[0m\n"
              "\x1b[31mInvalidOperationException: no\x1b[0m\n");
}

TEST_F(LogConsole, QuietShowsOnlyWarningsAndErrorsButListenersHearEverything) {
    Log::SetConsoleQuiet(true);
    testsupport::LogCapture heard;
    EXPECT_EQ(Console(sample),
              "[TimeManager] slow\nSettings file 'x' couldn't keep 'y': disk I/O error\n"
              "InvalidOperationException: no\n");
    // The listener receives the plain message that quiet mode kept off the console, with types and
    // order unchanged.
    EXPECT_EQ(heard.Messages(), sample);
}

struct ColourCase {
    const char* name;
    bool terminal;
    // Null stands for a variable that is not set.
    const char* noColor;
    bool wanted;
};

class ConsoleColourChoice : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ConsoleColourChoice, FollowsTheTerminalAndNoColor) {
    EXPECT_EQ(Log::WantsColour(GetParam().terminal, GetParam().noColor), GetParam().wanted);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsoleColourChoice,
                         ::testing::Values(ColourCase{"Terminal", true, nullptr, true},
                                           ColourCase{"TerminalWithNoColor", true, "1", false},
                                           ColourCase{"TerminalWithEmptyNoColor", true, "", true},
                                           ColourCase{"Pipe", false, nullptr, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace engine
