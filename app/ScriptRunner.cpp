/*
 * Plays a text script against the running game, one command a line, and stops at the first failure
 * with the script's name and line number. The text is kept as numbered lines; each is split into
 * words, looked up in one command table, checked for its argument count and passed to the handler
 * named there. Frames pass only where a handler runs them, so a script has to wait or step before
 * it can see a delayed effect. Plain waits that are cut short by a quit or an interrupt still
 * return success, and the main loop turns that into a failure afterwards.
 */
#include "app/ScriptRunner.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <fstream>
#include <ostream>
#include <sstream>
#include <thread>

#include "app/GameOptions.h"
#include "app/NumberArgument.h"
#include "core/GameManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/WaitingPopup.h"
#include "ui/YesNoPopup.h"

namespace app {

namespace {

// Writes text so that it stays on one line of a message and can be pasted back into a script:
// SplitScriptLine undoes each escape made here. A quote and a backslash get a backslash in front,
// and a line break becomes a backslash and an n.
std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (c == '\n') {
            quoted += "\\n";
            continue;
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string Usage(const std::string& command, const std::string& arguments) {
    return "usage: " + command + (arguments.empty() ? "" : " " + arguments);
}

// Where the text stops being well-formed UTF-8, or npos when it is.
size_t FirstInvalidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        const int32_t start = at;
        UChar32 c = 0;
        // U8_NEXT moves the index past the sequence it reads and gives a negative value for an
        // ill-formed one, so the position of the first byte has to be remembered beforehand.
        U8_NEXT(bytes, at, length, c);
        if (c < 0) return static_cast<size_t>(start);
    }
    return std::string_view::npos;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Cuts a line into words at spaces, tabs and carriage returns; the last keeps Windows line ends
// out of the final word. A quote opens a quoted word only as the word's first character, so a"b is
// a plain word of three characters. expect-text Title "Game over" gives three words, and "" gives
// an empty one, which is how a script asks for empty text.
utility::Result<std::vector<std::string>> SplitScriptLine(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Inside quotes a backslash takes the next character as it is, except that n
                // becomes a line break. A backslash that ends the line has nothing to escape and
                // is kept, and the word then fails as not closed.
                if (c == '\\' && i < line.size()) {
                    const char escaped = line[i++];
                    word += escaped == 'n' ? '\n' : escaped;
                    continue;
                }
                word += c;
            }
            if (!closed) return utility::Fail("a quoted argument is not closed");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

ScriptRunner::ScriptRunner(engine::Engine& host, std::ostream& output, std::ostream& errors)
    : engine(host), driver(host), out(output), err(errors) {
    // Until it is replaced, save-state writes only the settings. The host is captured by reference
    // and so must outlive this runner.
    saveState = [&host] { return host.Settings().Save(); };
}

// The one list of commands: name, argument text, fewest and most arguments without the name,
// meaning and handler. Where several commands share a handler, it tells them apart by the first
// word. Handlers read their words without checking how many there are, so the counts here must
// match what they index. "within" allows four arguments: the seconds, the expect- command and up
// to two arguments of its own, so an expect- command with three would need a higher limit.
const std::vector<ScriptRunner::Entry>& ScriptRunner::Entries() {
    static const std::vector<Entry> entries = {
        {{"wait", "SECONDS", 1, 1,
          "run the game for that much unscaled time (0 to " + FormatBound(MaxWaitSeconds) + ")"},
         &ScriptRunner::Wait},
        {{"wait-real", "SECONDS [SCENE]", 1, 2,
          "run the game on the real clock for that long (0 to " + FormatBound(MaxWaitSeconds) +
              "), so another process can answer; with SCENE, only until that scene is active, and fail "
              "if it is not by then"},
         &ScriptRunner::WaitReal},
        {{"step", "[FRAMES]", 0, 1, "run that many frames (1; 0 to " + std::to_string(MaxStepFrames) + ")"},
         &ScriptRunner::StepFrames},
        {{"time-scale", "SCALE", 1, 1, "set the game's time scale (0 to " + FormatBound(MaxTimeScale) + ")"},
         &ScriptRunner::TimeScale},
        {{"pace", "real|fast", 1, 1,
          "real: each frame of wait, step and within also takes its time on the real clock (for a game that "
          "meets another process); fast (the start): as fast as the machine goes"},
         &ScriptRunner::Pace},
        {{"within", "SECONDS COMMAND [ARGUMENTS]", 2, 4,
          "run frames until the expect- command passes, failing as it does after that much unscaled time "
          "(0 to " +
              FormatBound(MaxWaitSeconds) + ")"},
         &ScriptRunner::Within},
        {{"load-scene", "NAME", 1, 1, "load a scene and run the frame that loads it"},
         &ScriptRunner::LoadScene},
        {{"play-mode", "MODE [host|client]", 1, 2,
          "set the play mode (Survival, Versus, Online, Story, Practice) and, for Online, whether this game "
          "hosts, as the menu's buttons do"},
         &ScriptRunner::SetPlayMode},
        {{"fight-key", "KEY down|up", 2, 2,
          "hold or let go a control of the fight (left, right, up, down, button1 to button4), as the "
          "keyboard "
          "does"},
         &ScriptRunner::FightKey},
        {{"press", "PATH", 1, 1, "press a button or toggle, as a pointer would"}, &ScriptRunner::Press},
        {{"pointer-up", "PATH", 1, 1, "lift a pointer over an object"}, &ScriptRunner::Press},
        {{"set-toggle", "PATH on|off", 2, 2, "switch a toggle, as a pointer would"},
         &ScriptRunner::SetToggle},
        {{"show-message", "TITLE CAPTION [BUTTON]", 2, 3, "open a message box"}, &ScriptRunner::ShowDialog},
        {{"show-question", "TITLE CAPTION", 2, 2, "open a yes/no question"}, &ScriptRunner::ShowDialog},
        {{"show-waiting", "CAPTION", 1, 1, "open a busy indicator"}, &ScriptRunner::ShowDialog},
        {{"expect-text", "PATH TEXT", 2, 2, "the label shows exactly TEXT"}, &ScriptRunner::ExpectText},
        {{"expect-sprite", "PATH NAME", 2, 2, "the image shows that sprite (\"\" for none)"},
         &ScriptRunner::ExpectSprite},
        {{"expect-active", "PATH", 1, 1, "the object is active in the hierarchy"},
         &ScriptRunner::ExpectActive},
        {{"expect-inactive", "PATH", 1, 1, "the object is inactive in the hierarchy"},
         &ScriptRunner::ExpectActive},
        {{"expect-input", "PATH", 1, 1, "a press on the object would get through"},
         &ScriptRunner::ExpectInput},
        {{"expect-no-input", "PATH", 1, 1, "a press on the object would not get through"},
         &ScriptRunner::ExpectInput},
        {{"expect-screen", "NAME", 1, 1, "the menu screen shown (its class or object name)"},
         &ScriptRunner::ExpectScreen},
        {{"expect-scene", "NAME", 1, 1, "the active scene"}, &ScriptRunner::ExpectScene},
        {{"expect-dialog", "TYPE", 1, 1, "the topmost open dialog is of that class"},
         &ScriptRunner::ExpectDialog},
        {{"expect-no-dialog", "", 0, 0, "no dialog is open (closing ones may remain)"},
         &ScriptRunner::ExpectDialog},
        {{"dump", "", 0, 0, "print the screen dump"}, &ScriptRunner::Dump},
        {{"save-state", "", 0, 0, "save what the game keeps: the settings and the player record"},
         &ScriptRunner::SaveState},
        {{"screenshot", "PATH", 1, 1, "write the screen as it stands as a 24-bit PNG file"},
         &ScriptRunner::Screenshot},
    };
    return entries;
}

const std::vector<ScriptCommand>& ScriptCommands() {
    // Built once from the runner's own table, so the commands described to the user are those that
    // can be run.
    static const std::vector<ScriptCommand> commands = [] {
        std::vector<ScriptCommand> result;
        for (const ScriptRunner::Entry& entry : ScriptRunner::Entries()) result.push_back(entry.command);
        return result;
    }();
    return commands;
}

std::string ScriptUsage() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const ScriptCommand& command : ScriptCommands())
        rows.emplace_back(command.name + (command.arguments.empty() ? "" : " " + command.arguments),
                          command.meaning);
    return "script commands (one a line; # starts a comment):\n" + UsageRows(rows);
}

// Reads the whole file and checks it before anything is replaced: after a failure the lines loaded
// earlier are still there. Zero bytes are looked for separately because they are valid UTF-8 and
// would pass the check that follows.
utility::Status ScriptRunner::LoadFile(const std::filesystem::path& file) {
    std::error_code code;
    // Asked first, since on some platforms a directory opens as a stream and fails only when it is
    // read. The error code keeps this call from throwing; a path that cannot be examined goes on
    // to the open below, which reports it.
    if (std::filesystem::is_directory(file, code))
        return utility::Fail("the script " + file.string() + " is a directory, not a file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return utility::Fail("cannot read the script " + file.string() + ": " + std::strerror(errno));
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad())
        return utility::Fail("cannot read the script " + file.string() + ": " + std::strerror(errno));
    // This views the stream's own buffer, so the stream must stay alive and unchanged while the
    // content is in use.
    std::string_view content = text.view();
    if (content.starts_with(ByteOrderMark)) content.remove_prefix(ByteOrderMark.size());
    if (const size_t zero = content.find('\0'); zero != std::string_view::npos)
        return utility::Fail("the script " + file.string() + " is not a text file (a zero byte at offset " +
                             std::to_string(zero) + ")");
    if (const size_t invalid = FirstInvalidUtf8(content); invalid != std::string_view::npos)
        return utility::Fail("the script " + file.string() + " is not UTF-8 text (at offset " +
                             std::to_string(invalid) + ")");
    LoadText(file.string(), content);
    return {};
}

// Replaces any script loaded before. Blank lines and comments are stored too, with numbers from 1,
// so that a failure names the line as an editor shows it. The byte order mark is also removed here
// for text that does not come through LoadFile; left in, it would become part of the first
// command's name.
void ScriptRunner::LoadText(std::string name, std::string_view text) {
    scriptName = std::move(name);
    lines.clear();
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    std::istringstream stream{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) lines.push_back({number, line});
}

// Returns 0 when every command passed and 1 at the first failure, after which no further line
// runs. Blank lines and comments are skipped and not counted.
int ScriptRunner::Run() {
    int commands = 0;
    for (const Line& line : lines) {
        const utility::Result<Words> split = SplitScriptLine(line.text);
        utility::Status result;
        if (!split) {
            result = utility::Fail(split.Error());
        } else if (split->empty() || split->front().starts_with('#')) {
            continue;
        } else {
            // An exception from game code becomes an ordinary failure, so it too is reported with
            // its line and command.
            try {
                result = Execute(*split);
            } catch (const std::exception& error) {
                result = utility::Fail(std::string("the game threw: ") + error.what());
            }
            ++commands;
        }
        // Checked only after a success, so that a command's own failure message is not replaced by
        // this one.
        if (result && Interrupted())
            result = utility::Fail("the game was asked to quit before the script ended");
        // A script may end by quitting the game, so a quit request on the last line is no failure.
        // Lines are compared by address, which is why the loop must go over references to the
        // stored lines and not copies.
        if (result && engine.application().quitRequested && &line != &lines.back())
            result = utility::Fail("the game quit before the script ended");
        if (!result) {
            // A line that could not be split has no command name to show; the message then goes
            // straight from the line number to the error.
            const std::string command = split && !split->empty() ? split->front() + ": " : "";
            err << scriptName << ":" << line.number << ": " << command << result.Error() << "\n";
            err.flush();
            return 1;
        }
    }
    out << scriptName << ": " << commands << " commands passed\n";
    out.flush();
    return 0;
}

// Runs one command given as words, for the main loop and again for the command inside "within".
// The argument count is checked before the call because the handlers rely on it.
utility::Status ScriptRunner::Execute(const Words& words) {
    const std::vector<Entry>& entries = Entries();
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& candidate) {
        return candidate.command.name == words.front();
    });
    if (entry == entries.end()) return utility::Fail("unknown command");
    // The command's own name is not an argument: "wait 2" has two words and a count of 1.
    const auto count = static_cast<int>(words.size()) - 1;
    if (count < entry->command.minArguments || count > entry->command.maxArguments)
        return utility::Fail(Usage(entry->command.name, entry->command.arguments));
    return (this->*entry->handler)(words);
}

// The length of one frame at the target rate, 0.02 s at 50 frames a second. A rate of zero or less
// counts as 1, which avoids a division by zero and a negative step.
float ScriptRunner::FrameSeconds() const {
    return 1.0f / static_cast<float>(std::max(1, engine.application().targetFrameRate));
}

utility::Status ScriptRunner::Wait(const Words& words) {
    const utility::Result<double> seconds = ParseNumberArgument(words[1], 0, MaxWaitSeconds);
    if (!seconds) return utility::Fail("needs " + seconds.Error() + " (seconds)");
    // Frame by frame, as the engine's RunFor steps, so that a quit signal is seen within a frame.
    const float frame = FrameSeconds();
    // The small allowance keeps rounding in the summed frame times from costing an extra frame:
    // from 0, a wait of 2 s ends once the clock reads 1.9999999995. With 0 seconds the end already
    // lies behind the clock and no frame runs.
    const double end = engine.time().unscaledTime + *seconds - 1e-9;
    while (engine.time().unscaledTime < end && !engine.application().quitRequested && !engine.IsShutDown() &&
           !Interrupted())
        StepFrame(frame);
    return {};
}

// Keeps its own real-time schedule and therefore calls the engine's step directly; StepFrame would
// sleep a second time for each frame under "pace real". The limit is measured on the steady clock,
// not in game time.
utility::Status ScriptRunner::WaitReal(const Words& words) {
    const utility::Result<double> seconds = ParseNumberArgument(words[1], 0, MaxWaitSeconds);
    if (!seconds) return utility::Fail("needs " + seconds.Error() + " (seconds)");
    const bool untilScene = words.size() == 3;
    // Each frame takes its own length of real time, as in a window, so that two games on one
    // machine (a LAN host and its client) meet at the pace of their sockets.
    using Clock = std::chrono::steady_clock;
    const float frame = FrameSeconds();
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds));
    Clock::time_point next = Clock::now();
    while (!engine.application().quitRequested && !engine.IsShutDown() && !Interrupted()) {
        // Looked at before the deadline, so a scene that is already active passes even with 0
        // seconds.
        if (untilScene && driver.CurrentSceneName() == words[2]) return {};
        if (Clock::now() >= end) break;
        engine.Step(frame);
        // The due time moves on from the previous one and not from now, so late wake-ups do not
        // add up. After a slow frame it lies in the past, the sleep returns at once and the
        // following frames catch up.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame));
        std::this_thread::sleep_until(next);
    }
    // A quit or an interrupt can end the loop right after the frame that brought the scene, so the
    // scene is compared once more before failing.
    if (untilScene && driver.CurrentSceneName() != words[2])
        return utility::Fail("expected the scene " + words[2] + " within " + words[1] + " s, saw " +
                             driver.CurrentSceneName());
    return {};
}

// Without an argument one frame runs, and 0 runs none. A quit request alone does not end the
// steps; a shut-down engine or an interrupt does.
utility::Status ScriptRunner::StepFrames(const Words& words) {
    std::int64_t frames = 1;
    if (words.size() == 2) {
        const utility::Result<std::int64_t> parsed = ParseWholeNumberArgument(words[1], 0, MaxStepFrames);
        if (!parsed) return utility::Fail("needs " + parsed.Error() + " (frames)");
        frames = *parsed;
    }
    for (std::int64_t i = 0; i < frames && !engine.IsShutDown() && !Interrupted(); ++i)
        StepFrame(FrameSeconds());
    return {};
}

// The scale stays in force for later commands. It does not shorten or lengthen "wait" and
// "within", which count unscaled time.
utility::Status ScriptRunner::TimeScale(const Words& words) {
    const utility::Result<double> scale = ParseNumberArgument(words[1], 0, MaxTimeScale);
    if (!scale) return utility::Fail("needs " + scale.Error());
    engine::Time::SetTimeScale(static_cast<float>(*scale));
    return {};
}

// The name is checked first so that a misspelled scene fails on its own line. The frame afterwards
// carries out the load, so the next command already meets the new scene.
utility::Status ScriptRunner::LoadScene(const Words& words) {
    if (!engine::SceneRegistry::Find(words[1])) return utility::Fail("there is no scene " + Quote(words[1]));
    engine.LoadScene(words[1]);
    StepFrame(FrameSeconds());
    return {};
}

utility::Status ScriptRunner::Press(const Words& words) {
    return words[0] == "press" ? driver.Press(words[1]) : driver.PointerUp(words[1]);
}

utility::Status ScriptRunner::SetToggle(const Words& words) {
    // The table limits only the number of words, so the handler has to check their values;
    // otherwise a word such as "yes" would count as off.
    if (words[2] != "on" && words[2] != "off") return utility::Fail(Usage(words[0], "PATH on|off"));
    return driver.SetToggle(words[1], words[2] == "on");
}

utility::Status ScriptRunner::ShowDialog(const Words& words) {
    ui::PopupManager* manager = ui::PopupManager::Instance();
    if (!manager) return utility::Fail("there is no dialog manager");
    if (words[0] == "show-message") {
        ui::MessageBoxPopup* dialog = manager->ShowPopup<ui::MessageBoxPopup>();
        if (!dialog) return utility::Fail("no message box could be made");
        dialog->SetTitleText(words[1]);
        dialog->SetCaptionText(words[2]);
        // Four words, the command included, mean that BUTTON was given. Otherwise the dialog keeps
        // the button text it came with.
        if (words.size() == 4) dialog->SetButtonText(words[3]);
    } else if (words[0] == "show-question") {
        ui::YesNoPopup* dialog = manager->ShowPopup<ui::YesNoPopup>();
        if (!dialog) return utility::Fail("no question could be made");
        dialog->SetTitleText(words[1]);
        dialog->SetCaptionText(words[2]);
    } else {
        ui::WaitingPopup* dialog = manager->ShowPopup<ui::WaitingPopup>();
        if (!dialog) return utility::Fail("no busy indicator could be made");
        dialog->SetCaptionText(words[1]);
    }
    return {};
}

// No text can mean a missing object or an object without a label. The object is looked up only
// then, to tell the two apart in the message. A label that is present but empty still counts as
// text and matches "".
utility::Status ScriptRunner::ExpectText(const Words& words) {
    const std::optional<std::string> text = driver.TextOf(words[1]);
    if (!text)
        return utility::Fail(driver.Find(words[1]) ? words[1] + " has no text" : "no object at " + words[1]);
    if (*text != words[2]) return utility::Fail("expected " + Quote(words[2]) + ", saw " + Quote(*text));
    return {};
}

utility::Status ScriptRunner::ExpectSprite(const Words& words) {
    const std::optional<std::string> sprite = driver.SpriteOf(words[1]);
    if (!sprite)
        return utility::Fail(driver.Find(words[1]) ? words[1] + " has no image" : "no object at " + words[1]);
    if (*sprite != words[2])
        return utility::Fail("expected the sprite " + Quote(words[2]) + ", saw " + Quote(*sprite));
    return {};
}

utility::Status ScriptRunner::ExpectActive(const Words& words) {
    const std::optional<bool> active = driver.IsActive(words[1]);
    if (!active) return utility::Fail("no object at " + words[1]);
    const bool wanted = words[0] == "expect-active";
    // The message gives the state that was found, which is the opposite of the one asked for.
    if (*active != wanted) return utility::Fail(words[1] + (*active ? " is active" : " is inactive"));
    return {};
}

// Input gets through when the driver can reach the object and the object has an enabled,
// interactable control. The first condition that fails supplies the reason. A missing object fails
// both commands, so expect-no-input cannot pass because of a mistyped path.
utility::Status ScriptRunner::ExpectInput(const Words& words) {
    const engine::GameObject* object = driver.Find(words[1]);
    if (!object) return utility::Fail("no object at " + words[1]);
    const auto* selectable = object->GetComponent<engine::Selectable>();
    utility::Status reach = driver.CanReach(*object);
    if (reach && (!selectable || !selectable->enabled() || !selectable->interactable()))
        reach = utility::Fail(words[1] + " has no interactable control");
    // One command returns the finding as it is. The other turns it round: being blocked for
    // whatever reason is its success.
    if (words[0] == "expect-input") return reach;
    if (reach) return utility::Fail(words[1] + " takes input");
    return {};
}

utility::Status ScriptRunner::ExpectScreen(const Words& words) {
    const std::optional<engine::ScreenState> screen = driver.CurrentScreen();
    if (!screen) return utility::Fail("expected the screen " + words[1] + ", saw no screen");
    // Either name is enough, so the check fails only when both differ; the message then shows
    // both, and the script can use one of them.
    if (screen->type != words[1] && screen->objectName != words[1])
        return utility::Fail("expected the screen " + words[1] + ", saw " + screen->type + " (" +
                             screen->objectName + ")");
    return {};
}

utility::Status ScriptRunner::ExpectScene(const Words& words) {
    if (driver.CurrentSceneName() != words[1])
        return utility::Fail("expected the scene " + words[1] + ", saw " + driver.CurrentSceneName());
    return {};
}

// Both commands look only at the topmost open dialog. A dialog of the wanted type that lies under
// another does not satisfy expect-dialog.
utility::Status ScriptRunner::ExpectDialog(const Words& words) {
    const std::optional<engine::DialogLayer> top = driver.TopOpenDialog();
    if (words[0] == "expect-no-dialog") {
        if (top) return utility::Fail("the dialog " + top->type + " is open");
        return {};
    }
    if (!top) return utility::Fail("expected the dialog " + words[1] + ", saw no open dialog");
    if (top->type != words[1])
        return utility::Fail("expected the dialog " + words[1] + " on top, saw " + top->type);
    return {};
}

utility::Status ScriptRunner::Dump(const Words&) {
    out << driver.Dump();
    // Flushed at once, so the dump is already out if a later command ends the process.
    out.flush();
    return {};
}

utility::Status ScriptRunner::Screenshot(const Words& words) {
    engine::ScreenCapture* capture = engine::Screen::Capture();
    if (!capture) return utility::Fail("nothing draws the screen, so there is no screenshot");
    return capture->SavePng(words[1]);
}

// Runs one frame and, under "pace real", sleeps until that frame's share of real time is over. Due
// times follow on from each other, so a small delay is caught up by shorter sleeps. At 100 ms
// behind, the next frames run without sleeping until the schedule is met; at 300 ms behind, the
// schedule starts again from now.
void ScriptRunner::StepFrame(float seconds) {
    engine.Step(seconds);
    if (!realPace) return;
    const auto now = std::chrono::steady_clock::now();
    nextFrameDue += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
    // A frame that took longer than its time is not made up for by rushing the next ones.
    if (nextFrameDue < now - std::chrono::milliseconds(250)) nextFrameDue = now;
    std::this_thread::sleep_until(nextFrameDue);
}

utility::Status ScriptRunner::Pace(const Words& words) {
    if (words[1] != "real" && words[1] != "fast") return utility::Fail(Usage(words[0], "real|fast"));
    realPace = words[1] == "real";
    // The schedule starts afresh here, so time spent before this command does not count as
    // lateness.
    nextFrameDue = std::chrono::steady_clock::now();
    return {};
}

// Tries the expectation first and runs a frame only after it fails. One that already holds
// therefore costs no frame, 0 seconds means a single try, and the frame that reaches the end is
// still followed by a last try. The final message carries the reason of that try.
utility::Status ScriptRunner::Within(const Words& words) {
    const utility::Result<double> seconds = ParseNumberArgument(words[1], 0, MaxWaitSeconds);
    if (!seconds) return utility::Fail("needs " + seconds.Error() + " (seconds)");
    // The command is repeated after each frame, which suits a check but not an action: a press
    // would be made again and again. This also keeps one "within" from being put inside another.
    if (!words[2].starts_with("expect-"))
        return utility::Fail("waits only for an expect- command, not " + Quote(words[2]));
    // Drops the first two words: within 5 expect-scene Menu leaves expect-scene Menu, which then
    // goes through the same lookup and count check as a line of its own.
    const Words expectation(words.begin() + 2, words.end());
    const float frame = FrameSeconds();
    const double end = engine.time().unscaledTime + *seconds - 1e-9;
    for (;;) {
        utility::Status result = Execute(expectation);
        if (result) return result;
        if (engine.time().unscaledTime >= end || engine.application().quitRequested || engine.IsShutDown() ||
            Interrupted())
            return utility::Fail(words[2] + " still failed after " + words[1] + " s: " + result.Error());
        StepFrame(frame);
    }
}

// Every word is checked before the hub is touched, so a bad role leaves the mode as it was. Mode
// names must match exactly, including capitals. Without a role the hub keeps the host flag it had.
utility::Status ScriptRunner::SetPlayMode(const Words& words) {
    core::GameManager* hub = core::GameManager::Instance();
    if (!hub) return utility::Fail("there is no game hub");
    constexpr core::PlayMode Modes[] = {core::PlayMode::Survival, core::PlayMode::Versus,
                                        core::PlayMode::Online, core::PlayMode::Story,
                                        core::PlayMode::Practice};
    const auto mode = std::find_if(std::begin(Modes), std::end(Modes), [&](core::PlayMode candidate) {
        return words[1] == core::PlayModeName(candidate);
    });
    if (mode == std::end(Modes)) return utility::Fail("there is no play mode " + Quote(words[1]));
    if (words.size() == 3 && words[2] != "host" && words[2] != "client")
        return utility::Fail(Usage(words[0], "MODE [host|client]"));
    hub->gameMode = *mode;
    if (words.size() == 3) hub->isNetworkHost = words[2] == "host";
    return {};
}

utility::Status ScriptRunner::FightKey(const Words& words) {
    using fightengine::Key;
    static const std::pair<const char*, Key> Keys[] = {{"left", Key::Left},       {"right", Key::Right},
                                                       {"up", Key::Up},           {"down", Key::Down},
                                                       {"button1", Key::Button1}, {"button2", Key::Button2},
                                                       {"button3", Key::Button3}, {"button4", Key::Button4}};
    const auto key = std::find_if(std::begin(Keys), std::end(Keys),
                                  [&](const auto& candidate) { return words[1] == candidate.first; });
    if (key == std::end(Keys)) return utility::Fail("there is no fight control " + Quote(words[1]));
    if (words[2] != "down" && words[2] != "up") return utility::Fail(Usage(words[0], "KEY down|up"));
    // The fight's own controls, also once the end of the fight has hidden them (a key then does nothing).
    const fightengine::FightEngine* fights = engine.FindService<fightengine::FightEngine>();
    // Looked up for each command, because the controls belong to the current fight and must not be
    // kept from an earlier one. A missing service, fight or set of controls gives the same
    // failure.
    const fightengine::FightRoot* fight = fights ? fights->CurrentFight() : nullptr;
    fightengine::TouchControlsRig* rig = fight ? fight->TouchControls() : nullptr;
    if (!rig) return utility::Fail("there are no fight controls (no fight is on)");
    // No frame runs here, and nothing here lets the key go later. A script needs a wait or step
    // between down and up for the fight to have frames with the key held.
    rig->SetKey(key->second, words[2] == "down");
    return {};
}

utility::Status ScriptRunner::SaveState(const Words&) {
    // With no save function set there is nothing to save, and the command passes.
    if (!saveState) return {};
    return saveState();
}

}  // namespace app
