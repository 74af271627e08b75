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
#include "content/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"

namespace {

// The scene of these tests: a play button, and a welcome message shown when the scene starts.
class Welcome : public engine::Component {
protected:
    void Start() override {
        if (auto* message = ui::PopupManager::Instance()->ShowPopup<ui::MessageBoxPopup>())
            message->SetCaptionText("Welcome");
    }
};

void RegisterWelcomeScene() {
    engine::SceneRegistry::Register("WelcomeScene", 42, [](engine::Scene&) {
        engine::GameObject& canvas = engine::Engine::Current().CreateGameObject("Canvas");
        canvas.AddChild("Play").AddComponent<engine::Button>();
        canvas.AddComponent<Welcome>();
    });
}

const char* const kPassing =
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

class Scripts : public ::testing::TestWithParam<ScriptCase> {
protected:
    Scripts() {
        ui::PopupManager::ResetForTests();
        content::RegisterAll();
        RegisterWelcomeScene();
    }
    ~Scripts() override {
        engine::SceneRegistry::Clear();
        ui::PopupManager::ResetForTests();
    }
    testsupport::LogCapture log{true};
};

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
        ScriptCase{"Passing", kPassing, 0, ""},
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
        ScriptCase{"BadNumber", "wait soon\n", 1, "flow.txt:1: wait: usage: wait SECONDS"},
        ScriptCase{"QuestionAnswered",
                   "show-question \"Buy?\" \"It costs 300\"\nexpect-dialog YesNoPopup\n"
                   "expect-text @YesNoPopup/Panel/YesButton/Label Yes\npress @YesNoPopup/Panel/NoButton\n"
                   "expect-no-dialog\n",
                   0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct SplitCase {
    std::string line;
    std::vector<std::string> words;
};

class SplittingLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplittingLines, KeepsQuotedBlanksAndEscapes) {
    std::vector<std::string> words;
    ASSERT_TRUE(app::SplitScriptLine(GetParam().line, words));
    EXPECT_EQ(words, GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplittingLines,
    ::testing::Values(SplitCase{"press  A/B\r", {"press", "A/B"}},
                      SplitCase{"expect-text P \"two words\"", {"expect-text", "P", "two words"}},
                      SplitCase{R"(expect-text P "say \"hi\" \\ now")",
                                {"expect-text", "P", R"(say "hi" \ now)"}},
                      SplitCase{"expect-text P \"\"", {"expect-text", "P", ""}}, SplitCase{"   ", {}}));

// ---- The game executable -------------------------------------------------------------------

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunGame(const std::string& arguments) {
    RunResult result;
    const std::string command = std::string("'") + GAME_EXECUTABLE + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), read);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class GameScripts : public ::testing::Test {
protected:
    std::string WriteScript(const std::string& text) {
        const auto path = directory.path() / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }
    std::string Arguments(const std::string& script, const std::string& extra = "") {
        return "--headless --data-dir '" + (directory.path() / "data").string() + "' --script '" + script +
               "' " + extra;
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
    const RunResult run = RunGame(Arguments(script, "--dump"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("7 commands passed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("dialogs: none"), std::string::npos) << run.output;
}

TEST_F(GameScripts, AFailingScriptExitsNonZeroNamingItsLineAndWhatItSaw) {
    const std::string script = WriteScript(
        "show-message \"Saved\" \"Your progress is safe\"\n"
        "dump\n"
        "expect-text @MessageBoxPopup/Panel/Caption \"Your progress is lost\"\n"
        "expect-no-dialog\n");
    const RunResult run = RunGame(Arguments(script));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(
        run.output.find(script +
                        ":3: expect-text: expected \"Your progress is lost\", saw \"Your progress is safe\""),
        std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("text PopupManager/Canvas/MessageBoxPopup(Clone)/Panel/Caption"),
              std::string::npos)
        << run.output;
}

TEST_F(GameScripts, AMissingScriptIsReportedWithExitCodeTwo) {
    const RunResult run = RunGame(Arguments((directory.path() / "absent.txt").string()));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cannot read the script"), std::string::npos) << run.output;
}

TEST(GameRunnerScripts, RunsAScriptOverASceneThatShowsADialog) {
    testsupport::LogCapture log(true);
    testsupport::TempDirectory directory("fendrel-runner");
    RegisterWelcomeScene();
    for (const auto& [text, expected] : std::vector<std::pair<std::string, int>>{
             {kPassing, 0}, {"load-scene WelcomeScene\nstep\nexpect-dialog YesNoPopup\n", 1}}) {
        ui::PopupManager::ResetForTests();
        const auto script = directory.path() / "flow.txt";
        std::ofstream(script) << text;
        app::GameOptions options;
        options.headless = true;
        options.dataDirectory = directory.path() / "data";
        options.script = script;
        ::testing::internal::CaptureStderr();
        const int code = app::RunGame(options);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, expected) << err;
        if (expected != 0) {
            EXPECT_NE(
                err.find(":3: expect-dialog: expected the dialog YesNoPopup on top, saw MessageBoxPopup"),
                std::string::npos)
                << err;
        }
    }
    ui::PopupManager::ResetForTests();
    engine::SceneRegistry::Clear();
}

TEST(GameOptionsScripts, ParsesTheScriptAndDumpFlags) {
    const utility::Result<app::GameOptions> parsed =
        app::ParseGameOptions({"--headless", "--script", "flow.txt", "--dump"});
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    EXPECT_EQ(parsed->script, "flow.txt");
    EXPECT_TRUE(parsed->dump);
    EXPECT_FALSE(app::ParseGameOptions({"--script"}).Ok());
}

}  // namespace
