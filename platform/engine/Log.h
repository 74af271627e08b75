#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "utility/EnumName.h"

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3, Assert = 4 };
BOOST_DESCRIBE_ENUM(LogType, Log, Warning, Error, Exception, Assert)

inline const char* LogTypeName(LogType type) {
    return utility::EnumName(type, "Log");
}

// The engine's log. Messages go to stderr exactly as given (the game's texts are the log's
// format); listeners (the on-screen log, tests) receive every message with its severity.
// The console may colour warnings (yellow) and errors (red) and may leave out plain messages;
// neither changes a message's text or what listeners receive.
class Log {
public:
    using Listener = std::function<void(LogType, const std::string&)>;

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Assert(std::string_view message) { Write(LogType::Assert, message); }
    // An exception caught by the loop: its message, after the type name when it has one.
    static void Exception(const std::exception& error);
    static void Exception(std::string_view message) { Write(LogType::Exception, message); }

    static void Write(LogType type, std::string_view message);

    // Listeners run on the thread that logged; the game only logs from the main thread.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);

    // Tests and benchmarks silence stderr; listeners still run.
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
    // Colour on the console: for a terminal, unless the user asked for none (NO_COLOR).
    static void SetConsoleColour(bool colour);
    // Only warnings, errors, exceptions and asserts reach the console.
    static void SetConsoleQuiet(bool quiet);

    // Whether the console should be coloured: stderr is a terminal and NO_COLOR is unset or empty.
    static bool WantsColour(bool stderrIsTerminal, const char* noColor);
};

}  // namespace engine
