/*
 * Turns the command line into a GameOptions and builds the usage text from the same flag table, so
 * the two cannot list different flags. Each table entry pairs a flag's usage row with a function
 * that checks the value and writes it into the options. ParseGameOptions walks the arguments,
 * looks each one up by its exact name, and stops at the first failure. GameUsage takes the rows
 * that GameFlags copies out of the table and lays them out with UsageRows, which wraps each
 * meaning through WrapText.
 */
#include "app/GameOptions.h"

#include <algorithm>
#include <limits>

#include "app/GameSettings.h"
#include "app/NumberArgument.h"

namespace app {

namespace {

using Apply = utility::Status (*)(GameOptions&, const std::string&);

// A flag whose argument is not null makes the parser take the next argument as its value; for the
// others, apply is called with an empty string.
struct FlagEntry {
    GameFlag flag;
    Apply apply;
};

// One entry per flag: its usage line and what it does to the options.
const std::vector<FlagEntry>& FlagEntries() {
    // Built on the first call and unchanged after it, so the reference handed out stays valid for
    // the whole run.
    static const std::vector<FlagEntry> entries = {
        {{"--headless", nullptr, "no window; the clock is manual and runs as fast as the machine goes"},
         [](GameOptions& options, const std::string&) -> utility::Status {
             options.headless = true;
             return {};
         }},
        {{"--window-size", "WxH", "the window's size in pixels (1280x720; 320x180 to 7680x4320)"},
         [](GameOptions& options, const std::string& text) -> utility::Status {
             // The first small x splits the text: 1280x720 gives 1280 and 720, while 800x600x2
             // hands 600x2 to the height's check.
             const size_t by = text.find('x');
             if (by == std::string::npos)
                 return utility::Fail("--window-size needs WIDTHxHEIGHT, as 1280x720");
             // The width is checked first, so it is the one named when both are wrong.
             utility::Result<std::int64_t> width = ParseWholeNumberArgument(text.substr(0, by), 320, 7680);
             if (!width) return utility::Fail("--window-size needs a width of " + width.Error());
             utility::Result<std::int64_t> height = ParseWholeNumberArgument(text.substr(by + 1), 180, 4320);
             if (!height) return utility::Fail("--window-size needs a height of " + height.Error());
             // Both fields are written only after both checks have passed, and the bounds asked
             // for lie well inside int.
             options.windowWidth = static_cast<int>(*width);
             options.windowHeight = static_cast<int>(*height);
             return {};
         }},
        {{"--fullscreen", nullptr, "open the window full screen (F11 or Alt+Enter switches it)"},
         [](GameOptions& options, const std::string&) -> utility::Status {
             options.fullScreen = true;
             return {};
         }},
        {{"--seconds", "N", "run N seconds of game time (0 to 1000000), then quit cleanly"},
         [](GameOptions& options, const std::string& text) -> utility::Status {
             // 0 is a value of its own: the field is optional, and RunGame reads only a missing
             // one as no limit.
             utility::Result<double> seconds = ParseNumberArgument(text, 0, MaxRunSeconds);
             if (!seconds) return utility::Fail("--seconds needs " + seconds.Error());
             options.seconds = *seconds;
             return {};
         }},
        {{"--data-dir", "DIR",
          "where the game keeps its files (else $FENDREL_DATA_DIR, else $XDG_DATA_HOME/fendrel, else "
          "~/.local/share/fendrel, else ./fendrel-data)"},
         [](GameOptions& options, const std::string& text) -> utility::Status {
             // An empty path is what the options hold when the flag is not given, so an empty name
             // could not be told from no flag.
             if (text.empty()) return utility::Fail("--data-dir needs a directory, not an empty name");
             options.dataDirectory = text;
             return {};
         }},
        {{"--language", "CODE", "the device language to report (en, es, ...) instead of the locale's"},
         [](GameOptions& options, const std::string& text) -> utility::Status {
             // Kept as typed, without a check; ApplyFacts takes an empty code as not given and
             // asks the environment instead.
             options.language = text;
             return {};
         }},
        {{"--offline", nullptr,
          "report no internet connection (network time answers with the device clock at once, without any "
          "lookup)"},
         [](GameOptions& options, const std::string&) -> utility::Status {
             options.offline = true;
             return {};
         }},
        {{"--seed", "N", "seed the game's random generator (else a seed from the system's entropy, logged)"},
         [](GameOptions& options, const std::string& text) -> utility::Status {
             // Read as 64 bits because the largest seed, 4294967295, does not fit an int; with
             // that upper bound the cast below loses nothing.
             utility::Result<std::int64_t> seed =
                 ParseWholeNumberArgument(text, 0, std::numeric_limits<std::uint32_t>::max());
             if (!seed) return utility::Fail("--seed needs " + seed.Error());
             options.seed = static_cast<std::uint32_t>(*seed);
             return {};
         }},
        {{"--script", "FILE", "run the commands of FILE on the manual clock, then exit with its verdict"},
         [](GameOptions& options, const std::string& text) -> utility::Status {
             // RunGame and OpenWindow read an empty path as no script, so an empty name would
             // start a normal game.
             if (text.empty()) return utility::Fail("--script needs a file, not an empty name");
             options.script = text;
             return {};
         }},
        {{"--dev-fight", nullptr,
          "after the start-up, open the developer fight launcher (\"DevFightLauncher\") instead of the logo "
          "and the main menu: any two heroes on any stage, or the LAN prototype"},
         [](GameOptions& options, const std::string&) -> utility::Status {
             options.devFight = true;
             return {};
         }},
        {{"--dump", nullptr,
          "print what is on screen (scene, screen, dialogs, texts, buttons) when the run ends"},
         [](GameOptions& options, const std::string&) -> utility::Status {
             options.dump = true;
             return {};
         }},
        {{"--print-save", nullptr,
          "decode the data directory's saved record, print its JSON and exit (non-zero when there is none "
          "or it does not decode)"},
         [](GameOptions& options, const std::string&) -> utility::Status {
             options.printSave = true;
             return {};
         }},
        {{"--set", "KEY=VALUE",
          "store a setting in the data directory and exit, without starting the game; the value must be of "
          "the setting's kind (--settings lists them); may be given more than once, and nothing is stored "
          "when one is wrong"},
         [](GameOptions& options, const std::string& text) -> utility::Status {
             // Parsed here only to report a wrong assignment before the data directory is touched.
             // The text itself is kept, and ApplySettings parses it again when it stores it.
             if (utility::Result<SettingAssignment> checked = ParseSettingAssignment(text); !checked)
                 return std::move(checked).TakeFailure();
             options.settingsToSet.push_back(text);
             return {};
         }},
        {{"--settings", nullptr,
          "print every setting the game reads (key, kind, value, default) and exit, after any --set"},
         [](GameOptions& options, const std::string&) -> utility::Status {
             options.listSettings = true;
             return {};
         }},
        {{"--quiet", nullptr, "show only warnings and errors on the console"},
         [](GameOptions& options, const std::string&) -> utility::Status {
             options.quiet = true;
             return {};
         }},
        {{"--help", nullptr, "show this text and exit"},
         [](GameOptions& options, const std::string&) -> utility::Status {
             options.help = true;
             return {};
         }},
    };
    return entries;
}

}  // namespace

// Fills each line greedily, word by word. With indent 4 and width 12, "aa bbb cccc" puts aa at
// columns 4 to 6 and bbb up to 10; cccc would reach 15, so it starts a new line after four blanks.
std::string WrapText(const std::string& text, size_t indent, size_t width) {
    std::string wrapped;
    size_t column = indent;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // A column beyond the indent means the line already has a word. Without that test a word
        // wider than the line would leave an empty line before it; as it is, such a word stands
        // alone and sticks out.
        if (column > indent && column + 1 + word.size() > width) {
            wrapped += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += word.size();
        // Steps over the blank; after the last word this passes the end of the text and the loop
        // stops.
        start = end + 1;
    }
    return wrapped;
}

// Callers get the usage rows without the apply functions, copied from the table once.
const std::vector<GameFlag>& GameFlags() {
    static const std::vector<GameFlag> flags = [] {
        std::vector<GameFlag> result;
        for (const FlagEntry& entry : FlagEntries()) result.push_back(entry.flag);
        return result;
    }();
    return flags;
}

std::string UsageRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    size_t width = 0;
    // The longest head must be known before the first row is written, and as the maximum it keeps
    // the unsigned subtraction below from wrapping.
    for (const auto& [head, meaning] : rows) width = std::max(width, head.size());
    std::string text;
    for (const auto& [head, meaning] : rows) {
        // With a longest head of 17 characters, --quiet (7) gets 12 blanks after it, so its
        // meaning starts at column 21, the indent of 17 + 4 given to WrapText.
        text += "  " + head + std::string(width - head.size() + 2, ' ');
        text += WrapText(meaning, width + 4, UsageWidth) + "\n";
    }
    return text;
}

std::string GameUsage() {
    std::vector<std::pair<std::string, std::string>> rows;
    // A flag with a value shows its placeholder after the name, as in "--seed N".
    for (const GameFlag& flag : GameFlags())
        rows.emplace_back(std::string(flag.name) + (flag.argument ? std::string(" ") + flag.argument : ""),
                          flag.meaning);
    return "usage: game [flags]\n" + UsageRows(rows);
}

// Any failure returns no options at all. A repeated flag overwrites the earlier value, except
// --set, which adds to a list.
utility::Result<GameOptions> ParseGameOptions(const std::vector<std::string>& arguments) {
    GameOptions options;
    const std::vector<FlagEntry>& entries = FlagEntries();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::string name = argument == "-h" ? "--help" : argument;
        // Names are compared whole, so a form such as --seed=5 is an unknown argument.
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const FlagEntry& candidate) {
            return name == candidate.flag.name;
        });
        if (entry == entries.end()) return utility::Fail("unknown argument '" + argument + "'");
        std::string value;
        if (entry->flag.argument) {
            if (i + 1 >= arguments.size()) return utility::Fail(name + " needs a value");
            // The next argument is taken whatever it looks like: in "--script --quiet" the file is
            // named --quiet. Moving the index here keeps the loop from reading the value as a
            // flag.
            value = arguments[++i];
        }
        if (utility::Status applied = entry->apply(options, value); !applied)
            return std::move(applied).TakeFailure();
    }
    return options;
}

}  // namespace app
