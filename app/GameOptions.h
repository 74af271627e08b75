#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "utility/Result.h"

namespace app {

// The longest run --seconds may ask for: a little over eleven days of game time.
inline constexpr double MaxRunSeconds = 1000000;

// The game's command line.
struct GameOptions {
    bool headless = false;
    int windowWidth = 1280;  // the window's size, when there is a display to open it on
    int windowHeight = 720;
    bool fullScreen = false;
    std::optional<double> seconds;  // unscaled game time to run, then quit cleanly
    std::filesystem::path dataDirectory;
    std::string language;  // overrides the system language ("en", "es")
    bool offline = false;
    std::optional<std::uint32_t> seed;
    std::filesystem::path script;  // run this script on the manual clock, then quit with its verdict
    bool dump = false;             // print the screen dump when the run ends
    bool devFight = false;         // open the developer fight launcher once the start-up has run
    bool printSave = false;        // decode the data directory's save, print its JSON and exit
    bool quiet = false;            // the console shows only warnings and errors
    std::vector<std::string> settingsToSet;  // KEY=VALUE, stored before the game would start
    bool listSettings = false;               // print every setting and exit
    bool help = false;
};

// A flag of the command line, as the usage text and the README show it.
struct GameFlag {
    const char* name;
    const char* argument;  // nullptr for a flag without a value
    const char* meaning;
};
const std::vector<GameFlag>& GameFlags();

// The options, or what was wrong with the command line (for the usage message).
utility::Result<GameOptions> ParseGameOptions(const std::vector<std::string>& arguments);
std::string GameUsage();

// The usage text's lines are at most this wide.
inline constexpr size_t UsageWidth = 100;
// Breaks `text` into lines of at most `width` columns at blanks; lines after the first start with
// `indent` blanks, and the first is taken to start at that column already.
std::string WrapText(const std::string& text, size_t indent, size_t width);
// The rows of a usage text, one a (head, meaning) pair: each head two blanks in, its meaning
// aligned after the longest head and wrapped at UsageWidth; every row ends with a line break.
std::string UsageRows(const std::vector<std::pair<std::string, std::string>>& rows);

}  // namespace app
