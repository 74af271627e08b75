/*
 * Formats log messages as console lines on stderr and hands them to registered listeners. The
 * Exception overload that takes a std::exception builds its text and passes it to Write, which
 * copies the settings and listeners from one shared state under its mutex, then prints and calls
 * the listeners with the mutex released. The setters and listener registration change that same
 * state under the same mutex.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "utility/Exceptions.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextToken = 1;
    bool echo = true;
    bool colour = false;
    bool quiet = false;
};

// Null means no escape sequence; Write then leaves out the reset as well, so plain messages keep
// the terminal's own colour.
const char* ColourOf(LogType type) {
    switch (type) {
        case LogType::Log:
            return nullptr;
        case LogType::Warning:
            return "\x1b[33m";
        case LogType::Error:
        case LogType::Exception:
        case LogType::Assert:
            return "\x1b[31m";
    }
    return nullptr;
}

constexpr std::string_view ColourReset = "\x1b[0m";

// Built on first use, so code that logs during static initialisation finds a ready state.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Exception(const std::exception& error) {
    if (const auto* known = dynamic_cast<const utility::Exception*>(&error)) {
        Write(LogType::Exception, std::string(known->TypeName()) + ": " + known->what());
    } else {
        // A std::runtime_error holding "disk full" is written as "Exception: disk full".
        Write(LogType::Exception, std::string("Exception: ") + error.what());
    }
}

void Log::Write(LogType type, std::string_view message) {
    LogState& state = State();
    std::vector<std::pair<int, Listener>> listeners;
    bool echo;
    const char* colour = nullptr;
    {
        std::lock_guard lock(state.mutex);
        echo = state.echo && !(state.quiet && type == LogType::Log);
        if (state.colour) colour = ColourOf(type);
        // Copied so that a listener can log or add and remove listeners without locking the mutex
        // twice; a listener removed during this call may still receive this message.
        if (!state.listeners.empty()) listeners = state.listeners;
    }
    if (echo) {
        // One write per line, so that lines from other threads do not interleave inside it.
        std::string line;
        if (colour) line += colour;
        line += message;
        if (colour) line += ColourReset;
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (listeners.empty()) return;
    const std::string text(message);
    for (auto& [token, listener] : listeners) listener(type, text);
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Tokens count up from 1 and are not handed out again after a removal.
    const int token = state.nextToken++;
    state.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Log::RemoveListener(int token) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [token](const auto& entry) { return entry.first == token; });
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::SetConsoleColour(bool colour) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.colour = colour;
}

void Log::SetConsoleQuiet(bool quiet) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.quiet = quiet;
}

bool Log::WantsColour(bool stderrIsTerminal, const char* noColor) {
    return stderrIsTerminal && (noColor == nullptr || *noColor == '\0');
}

bool Log::EchoToStderr() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.echo;
}

}  // namespace engine
