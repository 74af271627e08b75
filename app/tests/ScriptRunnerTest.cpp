/*
 * Checks the script runner at three levels: the splitting of a line into words, the running of
 * scripts on an engine in this process, and the game executable started with a script. Most checks
 * are tables of cases that pair an input with the exit code and a fragment of the expected
 * message. A small scene with a button and a dialog, registered by RegisterWelcomeScene, gives the
 * scripts something to act on. Scene registrations outlive an engine, so the tests that add this
 * scene clear the registry when they finish.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameRunner.h"
#include "app/ScriptRunner.h"
#include "app/tests/GameProcess.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"

namespace {

using apptest::GameRun;
using apptest::RunGame;

// The scene of these tests: a play button, and a welcome message shown when the scene starts.
class Welcome : public engine::Component {
protected:
    // The dialog appears only once the scene has started, which is why the scripts run a step
    // between loading the scene and looking for it. ShowPopup may return null, and then no caption
    // is set.
    void Start() override {
        if (auto* message = ui::PopupManager::Instance()->ShowPopup<ui::MessageBoxPopup>())
            message->SetCaptionText("Welcome");
    }
};

// Only stores the function that builds the scene. It asks for the current engine when it is
// called, so the scene can be registered before an engine exists, as the fixture below does.
void RegisterWelcomeScene() {
    engine::SceneRegistry::Register("WelcomeScene", 42, [](engine::Scene&) {
        engine::GameObject& canvas = engine::Engine::Current().CreateGameObject("Canvas");
        canvas.AddChild("Play").AddComponent<engine::Button>();
        canvas.AddComponent<Welcome>();
    });
}

// Follows the dialog from opening to closing. While it is open the play button must take no input,
// and after the press the script waits 0.6 seconds before it expects the dialog gone and the
// button usable. Used for a runner on its own and for a whole run of the game.
const char* const Passing =
    "# the welcome message is read, answered and gone\n"
    "load-scene WelcomeScene\n"
    "step\n"
    "expect-scene WelcomeScene\n"
    "expect-dialog MessageBoxPopup\n"
    "expect-text @MessageBoxPopup/Panel/Caption \"Welcome\"\n"
    "expect-no-input Canvas/Play\n"
    "press @MessageBoxPopup/Panel/Button\n"
    "wait 0.6\n"
    "expect-no-dialog\n"
    "expect-input Canvas/Play\n";

struct ScriptCase {
    const char* name;
    std::string script;
    int exitCode;
    std::string error;  // a fragment of what the failure reports
};

// Registers the scenes before the test's body creates its engine and clears them afterwards, so
// that the next case registers them anew.
class Scripts : public ::testing::TestWithParam<ScriptCase> {
protected:
    Scripts() {
        content::RegisterAll();
        RegisterWelcomeScene();
    }
    ~Scripts() override { engine::SceneRegistry::Clear(); }
    testsupport::LogCapture log{true};
};

// Covers success and failure with one body. A script that passes must leave the error stream quite
// empty; for one that fails, a fragment of the message is enough.
TEST_P(Scripts, RunLineByLineAndStopAtTheFirstFailureNamingIt) {
    testsupport::TestEngine engine;
    std::ostringstream out;
    std::ostringstream err;
    app::ScriptRunner runner(engine, out, err);
    runner.LoadText("flow.txt", GetParam().script);
    EXPECT_EQ(runner.Run(), GetParam().exitCode) << err.str();
    if (GetParam().error.empty()) {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(GetParam().error), std::string::npos) << err.str();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Scripts,
    ::testing::Values(
        ScriptCase{"Passing", Passing, 0, ""},
        ScriptCase{"WrongText",
                   "load-scene WelcomeScene\nstep\nexpect-text @MessageBoxPopup/Panel/Caption \"Goodbye\"\n",
                   1, "flow.txt:3: expect-text: expected \"Goodbye\", saw \"Welcome\""},
        ScriptCase{"PressUnderTheDialog", "load-scene WelcomeScene\nstep\n\npress Canvas/Play\n", 1,
                   "flow.txt:4: press: 'Canvas/Play' lies under the open dialog MessageBoxPopup"},
        ScriptCase{"DialogStillOpen", "load-scene WelcomeScene\nstep\nexpect-no-dialog\n", 1,
                   "flow.txt:3: expect-no-dialog: the dialog MessageBoxPopup is open"},
        ScriptCase{"NoScreen", "expect-screen ShopScreen\n", 1,
                   "flow.txt:1: expect-screen: expected the screen ShopScreen, saw no screen"},
        ScriptCase{"UnknownScene", "load-scene Nowhere\n", 1, "there is no scene \"Nowhere\""},
        ScriptCase{"UnknownCommand", "# fine\n\njump Canvas\n", 1, "flow.txt:3: jump: unknown command"},
        ScriptCase{"OpenQuote", "expect-text Canvas \"open\n", 1,
                   "flow.txt:1: a quoted argument is not closed"},
        ScriptCase{"BadNumber", "wait soon\n", 1,
                   "flow.txt:1: wait: needs a number from 0 to 3600, not 'soon' (seconds)"},
        ScriptCase{"WaitWithoutSeconds", "wait\n", 1, "flow.txt:1: wait: usage: wait SECONDS"},
        ScriptCase{"WaitForever", "wait inf\n", 1,
                   "flow.txt:1: wait: needs a number from 0 to 3600, not 'inf'"},
        ScriptCase{"WaitNaN", "wait nan\n", 1, "flow.txt:1: wait: needs a number from 0 to 3600, not 'nan'"},
        ScriptCase{"WaitPastTheBound", "wait 3600.5\n", 1, "not '3600.5'"},
        ScriptCase{"StepPastAnInt", "step 1e37\n", 1,
                   "flow.txt:1: step: needs a whole number from 0 to 216000, not '1e37' (frames)"},
        ScriptCase{"StepPartOfAFrame", "step 1.5\n", 1, "not '1.5'"},
        ScriptCase{"StepBackwards", "step -1\n", 1, "not '-1'"},
        ScriptCase{"TimeScaleNaN", "time-scale nan\n", 1,
                   "flow.txt:1: time-scale: needs a number from 0 to 100, not 'nan'"},
        ScriptCase{"TimeScalePastTheBound", "time-scale 1e9\n", 1, "not '1e9'"},
        ScriptCase{"BoundsThemselves", "step 0\nwait 0\ntime-scale 100\ntime-scale 0\nwait 0.5\n", 0, ""},
        ScriptCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFstep 2\n", 0, ""},
        ScriptCase{"NoArgumentsWanted", "dump now\n", 1, "flow.txt:1: dump: usage: dump"},
        ScriptCase{"WithinWaitsUntilTheExpectationHolds",
                   "load-scene WelcomeScene\nstep\npress @MessageBoxPopup/Panel/Button\n"
                   "within 2 expect-no-dialog\nexpect-input Canvas/Play\n",
                   0, ""},
        ScriptCase{"WithinGivesUpWithTheLastFailure",
                   "load-scene WelcomeScene\nstep\nwithin 1 expect-no-dialog\n", 1,
                   "flow.txt:3: within: expect-no-dialog still failed after 1 s: the dialog MessageBoxPopup "
                   "is open"},
        ScriptCase{"WithinWaitsOnlyForExpectations", "within 1 press Canvas/Play\n", 1,
                   "flow.txt:1: within: waits only for an expect- command, not \"press\""},
        ScriptCase{"WithinBadSeconds", "within soon expect-no-dialog\n", 1,
                   "flow.txt:1: within: needs a number from 0 to 3600, not 'soon' (seconds)"},
        ScriptCase{"WithinAWrongExpectation", "within 1 expect-scene\n", 1, "usage: expect-scene NAME"},
        ScriptCase{"PaceRealAndBack", "pace real\nstep 2\npace fast\nwait 1\n", 0, ""},
        ScriptCase{"PaceUnknown", "pace slow\n", 1, "flow.txt:1: pace: usage: pace real|fast"},
        ScriptCase{"PlayModeUnknown", "play-mode Arcade\n", 1,
                   "flow.txt:1: play-mode: there is no play mode \"Arcade\""},
        ScriptCase{"PlayModeUnknownRole", "play-mode Online guest\n", 1,
                   "usage: play-mode MODE [host|client]"},
        ScriptCase{"FightKeyWithoutAFight", "fight-key left down\n", 1,
                   "flow.txt:1: fight-key: there are no fight controls (no fight is on)"},
        ScriptCase{"FightKeyUnknown", "fight-key jump down\n", 1, "there is no fight control \"jump\""},
        ScriptCase{"FightKeyNeitherDownNorUp", "fight-key left twice\n", 1, "usage: fight-key KEY down|up"},
        ScriptCase{"QuestionAnswered",
                   "show-question \"Buy?\" \"It costs 300\"\nexpect-dialog YesNoPopup\n"
                   "expect-text @YesNoPopup/Panel/YesButton/Label Yes\npress @YesNoPopup/Panel/NoButton\n"
                   "expect-no-dialog\n",
                   0, ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The menu's LAN buttons choose the mode and the role; a script does it with play-mode.
TEST(ScriptPlayMode, SetsTheHubsModeAndWhetherThisGameHosts) {
    testsupport::LogCapture log{true};
    content::RegisterAll();
    testsupport::TestEngine engine;
    std::ostringstream out;
    std::ostringstream err;
    app::ScriptRunner runner(engine, out, err);
    core::GameManager* hub = core::GameManager::Instance();
    // The hub is read directly below, so a missing one has to end the test here.
    ASSERT_NE(hub, nullptr);
    // The host role comes first, so that the client line after it has to turn the flag from true
    // to false and cannot pass on a value that was false from the start.
    runner.LoadText("mode.txt", "play-mode Online host\n");
    ASSERT_EQ(runner.Run(), 0) << err.str();
    EXPECT_EQ(hub->gameMode, core::PlayMode::Online);
    EXPECT_TRUE(hub->isNetworkHost);
    runner.LoadText("mode.txt", "play-mode Online client\n");
    ASSERT_EQ(runner.Run(), 0) << err.str();
    EXPECT_FALSE(hub->isNetworkHost);
    // Names no role. The mode must change while the flag stays as the client line left it.
    runner.LoadText("mode.txt", "play-mode Practice\n");
    ASSERT_EQ(runner.Run(), 0) << err.str();
    EXPECT_EQ(hub->gameMode, core::PlayMode::Practice);
    EXPECT_FALSE(hub->isNetworkHost) << "a mode without a role keeps the role as it was";
    engine.Shutdown();
}

// A line as it stands in a script and the words it should be split into, the command's name being
// the first.
struct SplitCase {
    const char* name;
    std::string line;
    std::vector<std::string> words;
};

class SplittingLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplittingLines, KeepsQuotedBlanksAndEscapes) {
    const utility::Result<std::vector<std::string>> words = app::SplitScriptLine(GetParam().line);
    // The words may only be read from a result that succeeded, so a refusal ends the test with its
    // message.
    ASSERT_TRUE(words.Ok()) << words.Error();
    EXPECT_EQ(*words, GetParam().words);
}

// A run of blanks separates words once, and a carriage return at the end is dropped, so lines with
// Windows endings work. Inside quotes a backslash keeps the next quote or backslash as a plain
// character. Empty quotes give an empty word, whereas a line of blanks gives no words at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplittingLines,
    ::testing::Values(SplitCase{"BlanksAndCarriageReturn", "press  A/B\r", {"press", "A/B"}},
                      SplitCase{
                          "QuotedBlanks", "expect-text P \"two words\"", {"expect-text", "P", "two words"}},
                      SplitCase{"EscapedQuoteAndBackslash",
                                R"(expect-text P "say \"hi\" \\ now")",
                                {"expect-text", "P", R"(say "hi" \ now)"}},
                      SplitCase{"EmptyQuotes", "expect-text P \"\"", {"expect-text", "P", ""}},
                      SplitCase{"OnlyBlanks", "   ", {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The splitter knows nothing of files or lines, so its message has neither. The runner puts them
// in front, as the OpenQuote case above shows with flow.txt:1.
TEST(SplittingLines, RefusesAnUnclosedQuote) {
    const utility::Result<std::vector<std::string>> words = app::SplitScriptLine("expect-text P \"open");
    ASSERT_FALSE(words.Ok());
    EXPECT_EQ(words.Error(), "a quoted argument is not closed");
}

// Script files as they come from outside.
struct FileCase {
    const char* name;
    // The file's exact content. Content with a zero byte needs a string built with its length, or
    // it would end at that byte.
    std::string bytes;
    std::string error;  // empty when the file loads
};

// Gives each case a temporary directory of its own, so that no case reads another's file.
class ScriptFiles : public ::testing::TestWithParam<FileCase> {
protected:
    testsupport::TempDirectory directory{"fendrel-script-file"};
};

TEST_P(ScriptFiles, LoadOnlyWhenTheyAreUtf8Text) {
    const auto file = directory.path() / "flow.txt";
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before it is loaded. Binary mode keeps line ends as they are, on which the expected
    // offsets depend.
    std::ofstream(file, std::ios::binary) << GetParam().bytes;
    testsupport::TestEngine engine;
    std::ostringstream out;
    std::ostringstream err;
    app::ScriptRunner runner(engine, out, err);
    const utility::Status loaded = runner.LoadFile(file);
    if (GetParam().error.empty()) {
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        // Loading is not enough: the script must also run, which shows that a byte order mark does
        // not become part of the first command.
        EXPECT_EQ(runner.Run(), 0) << err.str();
    } else {
        ASSERT_FALSE(loaded.Ok());
        // The whole message is compared, with the path in the middle, so the case holds only what
        // follows the path.
        EXPECT_EQ(loaded.Error(), "the script " + file.string() + GetParam().error);
    }
}

// Offsets count bytes from 0. The text step and its line feed fill 0 to 4, so the bad byte after
// them is at 5. In the last case the byte C3 at offset 3 opens a two-byte character whose second
// byte is missing; the ByteOrderMark case has the same character complete. An empty file is a
// valid script.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFiles,
    ::testing::Values(FileCase{"Plain", "step\nwait 0.1\n", ""},
                      FileCase{"ByteOrderMark", "\xEF\xBB\xBFstep 2\n# h\xC3\xA9roe\n", ""},
                      FileCase{"Empty", "", ""},
                      FileCase{"ZeroByte", std::string("step\n\0\x01\x02", 8),
                               " is not a text file (a zero byte at offset 5)"},
                      FileCase{"NotUtf8", "step\n\xFF\xFEwait 1\n", " is not UTF-8 text (at offset 5)"},
                      FileCase{"CutInsideACharacter", "# h\xC3", " is not UTF-8 text (at offset 3)"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ScriptFiles, ADirectoryIsNoScript) {
    testsupport::TestEngine engine;
    std::ostringstream out;
    std::ostringstream err;
    app::ScriptRunner runner(engine, out, err);
    // The engine's data directory serves as a directory that is sure to exist.
    const utility::Status loaded = runner.LoadFile(engine.DataDirectory());
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Error(),
              "the script " + engine.DataDirectory().string() + " is a directory, not a file");
}

TEST(ScriptCommands, TheUsageListsEveryCommandOnce) {
    const std::string usage = app::ScriptUsage();
    for (const app::ScriptCommand& command : app::ScriptCommands()) {
        // The line feed and the two blanks tie the match to the start of a line in the usage, so a
        // command named within another's description does not count.
        const std::string head =
            "\n  " + command.name + (command.arguments.empty() ? "" : " " + command.arguments);
        EXPECT_NE(usage.find(head), std::string::npos) << command.name;
        // The first and the last match are the same only if there is just one. A command whose
        // text also begins another command's line would be found twice and fail.
        EXPECT_EQ(usage.find(head), usage.rfind(head)) << command.name;
    }
}

// ---- The game executable -------------------------------------------------------------------

class GameScripts : public ::testing::Test {
protected:
    // Uses the same data directory that Arguments passes to the game, so the started process finds
    // the setting for the time server there.
    GameScripts() { apptest::UseLoopbackTimeServer(directory.path() / "data"); }
    // Writes under one fixed name, so a second call in a test replaces the first script. The
    // stream closes within the statement, before the game is started.
    std::string WriteScript(const std::string& text) {
        const auto path = directory.path() / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }
    // Builds the command line that these tests share. Extra flags go last, behind the script's
    // path.
    std::vector<std::string> Arguments(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments{"--headless", "--data-dir", (directory.path() / "data").string(),
                                           "--script", script};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }
    testsupport::TempDirectory directory{"fendrel-script"};
};

TEST_F(GameScripts, APassingScriptExitsZero) {
    const std::string script = WriteScript(
        "show-message \"Saved\" \"Your progress is safe\" \"Great\"\n"
        "expect-dialog MessageBoxPopup\n"
        "expect-text @MessageBoxPopup/Panel/Caption \"Your progress is safe\"\n"
        "press @MessageBoxPopup/Panel/Button\n"
        "wait 0.6\n"
        "expect-no-dialog\n"
        "save-state\n");
    // The script has seven commands, and the game counts each of them as passed. The dump flag
    // adds the state after the script, where the message box must be gone.
    const GameRun run = RunGame(Arguments(script, {"--dump"}));
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_NE(run.Output().find("7 commands passed"), std::string::npos) << run.Output();
    EXPECT_NE(run.Output().find("dialogs: none"), std::string::npos) << run.Output();
}

TEST_F(GameScripts, AFailingScriptExitsNonZeroNamingItsLineAndWhatItSaw) {
    const std::string script = WriteScript(
        "show-message \"Saved\" \"Your progress is safe\"\n"
        "dump\n"
        "expect-text @MessageBoxPopup/Panel/Caption \"Your progress is lost\"\n"
        "expect-no-dialog\n");
    // The script stops at its third line, so the last one is not run. The dump on the second line
    // is a command and passes, which is why the caption's path can be looked for in the output as
    // well.
    const GameRun run = RunGame(Arguments(script));
    EXPECT_EQ(run.exitCode, 1) << run.Output();
    EXPECT_NE(
        run.Output().find(
            script + ":3: expect-text: expected \"Your progress is lost\", saw \"Your progress is safe\""),
        std::string::npos)
        << run.Output();
    EXPECT_NE(run.Output().find("text PopupManager/Canvas/MessageBoxPopup(Clone)/Panel/Caption"),
              std::string::npos)
        << run.Output();
}

TEST_F(GameScripts, AScriptThatCannotBeReadIsReportedWithExitCodeTwo) {
    // Begins with the byte 89, which cannot start a UTF-8 character, and has a zero byte at offset
    // 8. The length of 16 keeps the zero bytes in the string.
    const std::string binary = (directory.path() / "picture.png").string();
    std::ofstream(binary, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // The picture can be refused as no text file or as no UTF-8 text, so its case asks only for
    // the words both messages share.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {(directory.path() / "absent.txt").string(), "cannot read the script"},
        {directory.path().string(), "is a directory, not a file"},
        {binary, "is not"}};
    for (const auto& [script, error] : cases) {
        const GameRun run = RunGame(Arguments(script));
        // Code 2 stands for a script that could not be loaded, apart from code 1 for one that ran
        // and failed.
        EXPECT_EQ(run.exitCode, 2) << run.Output();
        EXPECT_NE(run.err.find("the script " + script), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(error), std::string::npos) << run.err;
    }
}

// Runs the game's own entry function inside this process instead of starting the executable. Only
// so can the game load the welcome scene, which exists nowhere but in this process's registry.
TEST(GameRunnerScripts, RunsAScriptOverASceneThatShowsADialog) {
    testsupport::LogCapture log(true);
    testsupport::TempDirectory directory("fendrel-runner");
    apptest::UseLoopbackTimeServer(directory.path() / "data");
    RegisterWelcomeScene();
    for (const auto& [text, expected] : std::vector<std::pair<std::string, int>>{
             {Passing, 0}, {"load-scene WelcomeScene\nstep\nexpect-dialog YesNoPopup\n", 1}}) {
        // Both rounds use the same script file and data directory, so the second run starts over
        // whatever data the first one left.
        const auto script = directory.path() / "flow.txt";
        std::ofstream(script) << text;
        app::GameOptions options;
        options.headless = true;
        options.dataDirectory = directory.path() / "data";
        options.script = script;
        ::testing::internal::CaptureStderr();
        const int code = app::RunGame(options);
        // Ends the capture and must follow the run. What the checks below need is in the returned
        // string.
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, expected) << err;
        if (expected != 0) {
            EXPECT_NE(
                err.find(":3: expect-dialog: expected the dialog YesNoPopup on top, saw MessageBoxPopup"),
                std::string::npos)
                << err;
        }
    }
    // Takes the welcome scene out again, so that it does not stay registered for tests that run
    // later in this process.
    engine::SceneRegistry::Clear();
}

TEST(GameOptionsScripts, ParsesTheScriptAndDumpFlags) {
    const utility::Result<app::GameOptions> parsed =
        app::ParseGameOptions({"--headless", "--script", "flow.txt", "--dump"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed->script, "flow.txt");
    EXPECT_TRUE(parsed->dump);
    // The script flag needs a value, so on its own it makes the parsing fail instead of giving an
    // empty path.
    EXPECT_FALSE(app::ParseGameOptions({"--script"}).Ok());
}

}  // namespace
