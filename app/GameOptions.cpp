#include "app/GameOptions.h"

#include <charconv>

namespace app {

const char* GameUsage() {
    return "usage: game [--headless] [--seconds N] [--data-dir DIR] [--language CODE] [--offline] [--seed "
           "N]\n"
           "            [--script FILE] [--dump] [--print-save]\n"
           "  --headless       no window; the clock runs as fast as the machine goes\n"
           "  --seconds N      run N seconds of game time, then quit cleanly\n"
           "  --data-dir DIR   where the game keeps its files (default: $FENDREL_DATA_DIR,\n"
           "                   else $XDG_DATA_HOME/fendrel, else ~/.local/share/fendrel)\n"
           "  --language CODE  the device language to report (en, es, ...)\n"
           "  --offline        report no internet connection\n"
           "  --seed N         seed the game's random generator\n"
           "  --print-save     print the data directory's saved record as JSON and exit\n"
           "  --script FILE    run the commands of FILE headless (see app/ScriptRunner.h); the exit\n"
           "                   code is 0 when every line passed, 1 at the first that failed\n"
           "  --dump           print what is on screen when the run ends\n";
}

ParsedOptions ParseGameOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    GameOptions& options = parsed.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= arguments.size()) {
                parsed.error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--print-save") {
            options.printSave = true;
        } else if (argument == "--offline") {
            options.offline = true;
        } else if (argument == "--dump") {
            options.dump = true;
        } else if (argument == "--script") {
            const std::string* text = value("--script");
            if (!text) return parsed;
            options.script = *text;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--seconds") {
            const std::string* text = value("--seconds");
            if (!text) return parsed;
            double seconds = 0;
            auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seconds);
            if (error != std::errc() || end != text->data() + text->size() || seconds < 0) {
                parsed.error = "--seconds needs a non-negative number, not '" + *text + "'";
                return parsed;
            }
            options.seconds = seconds;
        } else if (argument == "--data-dir") {
            const std::string* text = value("--data-dir");
            if (!text) return parsed;
            options.dataDirectory = *text;
        } else if (argument == "--language") {
            const std::string* text = value("--language");
            if (!text) return parsed;
            options.language = *text;
        } else if (argument == "--seed") {
            const std::string* text = value("--seed");
            if (!text) return parsed;
            std::uint32_t seed = 0;
            auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seed);
            if (error != std::errc() || end != text->data() + text->size()) {
                parsed.error = "--seed needs a whole number from 0 to 4294967295, not '" + *text + "'";
                return parsed;
            }
            options.seed = seed;
        } else {
            parsed.error = "unknown argument '" + argument + "'";
            return parsed;
        }
    }
    return parsed;
}

}  // namespace app
