#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/UiDriver.h"
#include "utility/Result.h"

namespace app {

// The longest single `wait`, the most frames of one `step` (an hour at 60 frames a second) and
// the largest `time-scale` a script may ask for.
inline constexpr double MaxWaitSeconds = 3600;
inline constexpr std::int64_t MaxStepFrames = 216000;
inline constexpr double MaxTimeScale = 100;

// A command of the script language: its name, its arguments as the usage shows them, the
// fewest and most arguments it takes, and what it does.
struct ScriptCommand {
    std::string name;
    std::string arguments;
    int minArguments = 0;
    int maxArguments = 0;
    std::string meaning;
};

// Drives the game from a text script, a line at a time, between frames of the manual clock:
// how flows are run end to end headless, by tests and by hand. A line is a command and its
// arguments, separated by blanks; an argument with blanks goes in double quotes, with a
// backslash before a quote or a backslash inside. Blank lines and lines starting with # are
// skipped. A script is UTF-8 text; a byte-order mark at its start is skipped.
//
// The commands are those of ScriptCommands(), which `game --help` lists: waits and steps of the
// clock (wait, step, time-scale, within the bounds above; pace real keeps each frame to its time
// on the real clock, for a game that meets another process), waits for an expectation (within),
// the play mode (play-mode), the fight's controls (fight-key), scene loads, presses and toggles,
// the generic dialogs, expectations on texts, sprites, activity, input, screens, scenes and
// dialogs, a dump of the screen, and save-state, which runs saveState.
//
// Paths are the driver's (UiDriver.h): "Root/Child", a bare name, or "@DialogType/Child".
// The first failing line ends the run: "FILE:LINE: COMMAND: what was expected and what was seen".
class ScriptRunner {
public:
    ScriptRunner(engine::Engine& engine, std::ostream& out, std::ostream& err);

    // A failure when the file cannot be read or is not UTF-8 text (a directory, a binary file).
    utility::Status LoadFile(const std::filesystem::path& file);
    void LoadText(std::string name, std::string_view text);

    // 0 when every line passed, 1 at the first that failed.
    int Run();

    // What save-state does. By default it saves the settings store; the game's runner replaces it
    // with a save of everything the game keeps (the settings and the player record), waiting
    // for the record's save to end.
    std::function<utility::Status()> saveState;
    // Asked between lines and between the frames of wait and step: true ends the run there, as a
    // failure (the game's quit signals).
    std::function<bool()> interrupted;

private:
    struct Line {
        int number = 0;
        std::string text;
    };
    using Words = std::vector<std::string>;
    using Handler = utility::Status (ScriptRunner::*)(const Words& words);
    struct Entry {
        ScriptCommand command;
        Handler handler;
    };
    static const std::vector<Entry>& Entries();
    friend const std::vector<ScriptCommand>& ScriptCommands();

    // Runs one line's command; a failure says what was expected and what was seen.
    utility::Status Execute(const Words& words);

    utility::Status Wait(const Words& words);
    utility::Status WaitReal(const Words& words);
    utility::Status StepFrames(const Words& words);
    utility::Status TimeScale(const Words& words);
    utility::Status LoadScene(const Words& words);
    utility::Status Press(const Words& words);
    utility::Status SetToggle(const Words& words);
    utility::Status ShowDialog(const Words& words);
    utility::Status ExpectText(const Words& words);
    utility::Status ExpectSprite(const Words& words);
    utility::Status ExpectActive(const Words& words);
    utility::Status ExpectInput(const Words& words);
    utility::Status ExpectScreen(const Words& words);
    utility::Status ExpectScene(const Words& words);
    utility::Status ExpectDialog(const Words& words);
    utility::Status Dump(const Words& words);
    utility::Status SaveState(const Words& words);
    utility::Status Screenshot(const Words& words);
    utility::Status Pace(const Words& words);
    utility::Status Within(const Words& words);
    utility::Status SetPlayMode(const Words& words);
    utility::Status FightKey(const Words& words);

    float FrameSeconds() const;
    // One frame of the script's clock; at the real pace it also waits out the frame's time.
    void StepFrame(float seconds);
    bool Interrupted() const { return interrupted && interrupted(); }

    engine::Engine& engine;
    engine::UiDriver driver;
    std::ostream& out;
    std::ostream& err;
    std::string scriptName;
    std::vector<Line> lines;
    bool realPace = false;
    std::chrono::steady_clock::time_point nextFrameDue;
};

// Every command, in the order the usage lists them.
const std::vector<ScriptCommand>& ScriptCommands();
// The script section of the usage text: one line per command.
std::string ScriptUsage();

// Splits a script line into words; quoted words keep their blanks. Fails on an unterminated quote.
utility::Result<std::vector<std::string>> SplitScriptLine(const std::string& line);

}  // namespace app
