#pragma once

// Shared pieces of the content scenarios that run the game's own scenes on the manual clock.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Scene.h"
#include "platform/services/Analytics.h"

namespace scenario {

// Every line of the analytics file of the data directory, parsed; a line that does not parse is
// kept as a null so that a damaged line shows in the count.
inline std::vector<engine::Json> AnalyticsLines(const std::filesystem::path& dataDirectory) {
    std::vector<engine::Json> lines;
    std::ifstream in(dataDirectory / services::Analytics::FileName);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        const auto parsed = engine::ParseJson(line);
        lines.push_back(parsed ? *parsed : engine::Json());
    }
    return lines;
}

// The lines of one event.
inline std::vector<engine::Json> AnalyticsEvents(const std::filesystem::path& dataDirectory,
                                                 const std::string& eventName) {
    std::vector<engine::Json> events;
    for (const engine::Json& line : AnalyticsLines(dataDirectory))
        if (line.is_object() && line.value("event", std::string()) == eventName) events.push_back(line);
    return events;
}

// The main menu comes with its own issue; until it is in the build, the way back from the
// pre-fight step lands on an empty stand-in with that name. A free build index keeps every
// registered scene in place.
inline void EnsureScene(const std::string& name) {
    if (engine::SceneRegistry::Find(name)) return;
    int index = 100;
    while (engine::SceneRegistry::Find(index)) ++index;
    engine::SceneRegistry::Register(name, index, [](engine::Scene&) {});
}

inline bool WasRequested(const engine::Engine& engine, const std::string& scene) {
    for (const std::string& requested : engine.sceneLoadRequests())
        if (requested == scene) return true;
    return false;
}

}  // namespace scenario
