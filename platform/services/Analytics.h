#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "utility/DateTime.h"

namespace engine {
class Engine;
}

namespace services {

// One value of an analytics payload. The file keeps its type: a text stays a string, an integer a
// whole number, a float a number with a fraction part ("2.0"), a bool true or false.
class AnalyticsValue {
public:
    using Storage = std::variant<std::string, std::int64_t, double, bool>;

    AnalyticsValue(std::string value) : storage(std::move(value)) {}
    AnalyticsValue(std::string_view value) : storage(std::string(value)) {}
    AnalyticsValue(const char* value) : storage(std::string(value ? value : "")) {}
    AnalyticsValue(bool value) : storage(value) {}
    // Unsigned 64-bit values could wrap, so they are not accepted.
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> &&
             (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t))) AnalyticsValue(T value)
        : storage(static_cast<std::int64_t>(value)) {}
    // Kept as the shortest decimal that reads back as this float, so 0.1f is written 0.1.
    AnalyticsValue(float value);
    AnalyticsValue(double value) : storage(value) {}

    const Storage& Get() const { return storage; }
    bool operator==(const AnalyticsValue&) const = default;

private:
    Storage storage;
};

// Key-value pairs in the order given; a key given twice keeps its last value.
using AnalyticsPayload = std::vector<std::pair<std::string, AnalyticsValue>>;

// The analytics stand-in, a service of the engine (engine.Service<Analytics>()): every event is
// appended as one JSON line to "analytics.jsonl" in that engine's data directory,
// {"event": name, "time": UTC time stamp of the engine's clock, "payload": {...}}. Analytics must
// never cost the player anything, so nothing here throws: a failed write is logged and reported by
// the return value. Main thread only.
class Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    explicit Analytics(engine::Engine& engine);

    // False (and an error in the log) when the event could not be written, or has no name.
    bool Send(std::string_view eventName, const AnalyticsPayload& payload = {});
    const std::filesystem::path& File() const { return file; }

    // Send on the current engine's analytics; false, with an error, without an engine.
    static bool SendEvent(std::string_view eventName, const AnalyticsPayload& payload = {});

    // The file of the current engine's data directory; empty without an engine.
    static std::filesystem::path FilePath();

    // One event's line, without its line feed. Invalid UTF-8 in a text is replaced, not refused;
    // a float that is not a number (or infinite) is written as null.
    static std::string EventLine(std::string_view eventName, const AnalyticsPayload& payload,
                                 const utility::DateTime& utcTime);

private:
    engine::Engine& engine;
    std::filesystem::path file;
};

}  // namespace services
