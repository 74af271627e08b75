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
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
        case LogType::Assert:
            return "Assert";
    }
    return "Log";
}

void Log::Exception(const std::exception& error) {
    if (const auto* known = dynamic_cast<const utility::Exception*>(&error)) {
        Write(LogType::Exception, std::string(known->TypeName()) + ": " + known->what());
    } else {
        Write(LogType::Exception, std::string("Exception: ") + error.what());
    }
}

void Log::Write(LogType type, std::string_view message) {
    LogState& state = State();
    std::vector<std::pair<int, Listener>> listeners;
    bool echo;
    {
        std::lock_guard lock(state.mutex);
        echo = state.echo;
        if (!state.listeners.empty()) listeners = state.listeners;
    }
    if (echo) {
        std::string line(message);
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

bool Log::EchoToStderr() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return state.echo;
}

}  // namespace engine
