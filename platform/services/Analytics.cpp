#include "platform/services/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"
#include "utility/Result.h"

namespace services {

namespace {

// A float widened as is would be written 0.10000000149011612; the engine's float form is the
// double whose shortest text is the float's own.
double WidenedAsWritten(float value) {
    const engine::Json written = engine::FloatToJson(value);
    return written.is_number() ? written.get<double>() : static_cast<double>(value);
}

engine::Json ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> engine::Json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, double>) {
                if (!std::isfinite(held)) return nullptr;
            }
            return held;
        },
        value.Get());
}

utility::Failure SystemError(int code) {
    return utility::Fail(std::strerror(code));
}

void LogFailure(std::string_view eventName, const std::filesystem::path& file, const std::string& why) {
    engine::Log::Error("[Analytics] The event \"" + std::string(eventName) + "\" could not be written to " +
                       file.string() + ": " + why);
}

// Appends the whole line with one write where the system allows it, so readers never see half an
// event. A line left unfinished by an earlier crash gets its line feed first: the new event then
// stands on a line of its own instead of being glued to the broken one.
utility::Status AppendLine(const std::filesystem::path& file, std::string line) {
    // Read access too, for the look at the last byte.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) return SystemError(errno);
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && status.st_size > 0) {
        char last = '\n';
        if (::pread(descriptor, &last, 1, status.st_size - 1) == 1 && last != '\n') line.insert(0, 1, '\n');
    }
    line.push_back('\n');
    utility::Status appended;
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t written = ::write(descriptor, line.data() + done, line.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            appended = SystemError(errno);
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    if (::close(descriptor) != 0 && appended) appended = SystemError(errno);
    return appended;
}

}  // namespace

AnalyticsValue::AnalyticsValue(float value) : storage(WidenedAsWritten(value)) {}

Analytics::Analytics(engine::Engine& host) : engine(host), file(host.application().dataPath / FileName) {}

std::filesystem::path Analytics::FilePath() {
    engine::Engine* current = engine::Engine::TryCurrent();
    return current ? current->Service<Analytics>().File() : std::filesystem::path();
}

std::string Analytics::EventLine(std::string_view eventName, const AnalyticsPayload& payload,
                                 const utility::DateTime& utcTime) {
    engine::Json event;
    event["event"] = std::string(eventName);
    event["time"] = utility::DateTime::SpecifyKind(utcTime, utility::DateTimeKind::Utc).ToString();
    engine::Json values = engine::Json::object();
    for (const auto& [key, value] : payload) values[key] = ToJson(value);
    event["payload"] = std::move(values);
    return engine::DumpCompact(event);
}

bool Analytics::SendEvent(std::string_view eventName, const AnalyticsPayload& payload) {
    engine::Engine* current = engine::Engine::TryCurrent();
    if (current == nullptr) {
        engine::Log::Error("[Analytics] The event \"" + std::string(eventName) +
                           "\" was dropped: no engine is running.");
        return false;
    }
    return current->Service<Analytics>().Send(eventName, payload);
}

bool Analytics::Send(std::string_view eventName, const AnalyticsPayload& payload) {
    if (eventName.empty()) {
        engine::Log::Error("[Analytics] An event without a name was dropped.");
        return false;
    }
    try {
        const utility::Status appended =
            AppendLine(file, EventLine(eventName, payload, engine.Clock().UtcNow()));
        if (appended) return true;
        LogFailure(eventName, file, appended.Error());
    } catch (const std::exception& error) {  // out of memory, mostly: still not the game's problem
        LogFailure(eventName, file, error.what());
    }
    return false;
}

}  // namespace services
