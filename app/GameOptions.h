#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The game's command line.
struct GameOptions {
    bool headless = false;
    std::optional<double> seconds;  // unscaled game time to run, then quit cleanly
    std::filesystem::path dataDirectory;
    std::string language;  // overrides the system language ("en", "es")
    bool offline = false;
    std::optional<std::uint32_t> seed;
    std::filesystem::path script;  // run this script on the manual clock, then quit with its verdict
    bool dump = false;             // print the screen dump when the run ends
    bool printSave = false;        // decode the data directory's save, print its JSON and exit
    bool help = false;
};

// Empty error on success; otherwise what was wrong, for the usage message.
struct ParsedOptions {
    GameOptions options;
    std::string error;
};

ParsedOptions ParseGameOptions(const std::vector<std::string>& arguments);
const char* GameUsage();

}  // namespace app
