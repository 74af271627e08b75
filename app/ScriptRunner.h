#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/UiDriver.h"

namespace app {

// Drives the game from a text script, a line at a time, between frames of the manual clock:
// how flows are run end to end headless, by tests and by hand. A line is a command and its
// arguments, separated by blanks; an argument with blanks goes in double quotes, with a
// backslash before a quote or a backslash inside. Blank lines and lines starting with # are
// skipped.
//
//   wait SECONDS               run the game for that much unscaled time
//   step [FRAMES]              run that many frames (1)
//   time-scale SCALE           set the game's time scale
//   load-scene NAME            load a scene and run the frame that loads it
//   press PATH                 press a button or toggle, as a pointer would
//   pointer-up PATH            lift a pointer over an object
//   set-toggle PATH on|off     switch a toggle, as a pointer would
//   show-message TITLE CAPTION [BUTTON]    open a message box
//   show-question TITLE CAPTION            open a yes/no question
//   show-waiting CAPTION                   open a busy indicator
//   expect-text PATH TEXT      the label shows exactly TEXT
//   expect-sprite PATH NAME    the image shows that sprite ("" for none)
//   expect-active PATH, expect-inactive PATH
//   expect-input PATH, expect-no-input PATH   whether a press would get through
//   expect-screen NAME         the menu screen shown (its class or object name)
//   expect-scene NAME          the active scene
//   expect-dialog TYPE         the topmost open dialog is of that class
//   expect-no-dialog           no dialog is open (closing ones may remain)
//   dump                       print the screen dump
//   save-state                 save what the game keeps (see saveState)
//
// Paths are the driver's (UiDriver.h): "Root/Child", a bare name, or "@DialogType/Child".
// The first failing line ends the run: "FILE:LINE: COMMAND: what was expected and what was seen".
class ScriptRunner {
public:
    ScriptRunner(engine::Engine& engine, std::ostream& out, std::ostream& err);

    // False, with the reason in `error`, when the file cannot be read.
    bool LoadFile(const std::filesystem::path& file, std::string& error);
    void LoadText(std::string name, const std::string& text);

    // 0 when every line passed, 1 at the first that failed.
    int Run();

    // What save-state does: returns an empty text on success, else what went wrong. By default
    // it saves the settings store; the game's hub replaces it with a save of the player record.
    std::function<std::string()> saveState;

private:
    struct Line {
        int number = 0;
        std::string text;
    };
    // Runs one command; an empty result means it passed, else the failure.
    std::string Execute(const std::vector<std::string>& words);
    std::string Wait(double seconds);

    engine::Engine& engine;
    engine::UiDriver driver;
    std::ostream& out;
    std::ostream& err;
    std::string scriptName;
    std::vector<Line> lines;
};

// Splits a script line into words; quoted words keep their blanks. False on an unterminated quote.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words);

}  // namespace app
