#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3, Assert = 4 };

const char* LogTypeName(LogType type);

// The engine's log. Messages go to stderr exactly as given (the game's texts are the log's
// format); listeners (the on-screen log, tests) receive every message with its severity.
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
};

}  // namespace engine
