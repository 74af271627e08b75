/*
 * Checks that quitting the game saves the player record, or keeps it aside when saves are held
 * back. The GameQuit tests start real game processes on a temporary data directory, let them end
 * by --seconds, a script or a signal, and then read the files and the error output left behind.
 * The SaveStateCommand tests run the script command on an engine inside the test process instead.
 * In both groups the offline tests set the authentication mode first, because it has to be in
 * place when the start-up reads it.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/ScriptRunner.h"
#include "app/tests/GameProcess.h"
#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "core/startup/Preloader.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/storage/backends/SaveReader.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Settings.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"

namespace {

namespace fs = std::filesystem;
using apptest::GameProcess;
using apptest::GameRun;
using apptest::RunGame;

class GameQuit : public ::testing::Test {
protected:
    // The directory is a member and so exists before this body runs a game to store the time
    // server in it.
    GameQuit() { apptest::UseLoopbackTimeServer(data.path()); }
    // Sets no --seconds itself, so a game started without extras runs on until a signal ends it.
    std::vector<std::string> Arguments(std::vector<std::string> extra = {}) const {
        std::vector<std::string> arguments{"--headless", "--data-dir", data.path().string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }
    fs::path SaveFile() const {
        return data.path() / VorquelEntity::StandaloneEncryptedStorageAdapter::DefaultFileName;
    }
    fs::path PendingFile() const { return data.path() / VorquelEntity::PlayerRecordStorage::PendingFileName; }
    testsupport::TempDirectory data{"fendrel-quit"};
};

// Ten seconds are past the start-up but before the hub's first timed save (30 s): only the quit
// can have saved the new record.
TEST_F(GameQuit, TheEndOfSecondsSavesTheRecord) {
    // The language serves as a marker: it is looked for in the stored record below.
    const GameRun run = RunGame(Arguments({"--seconds", "10", "--language", "es"}));
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    const auto stored = VorquelEntity::SaveReader::Read(data.path());
    ASSERT_TRUE(stored.Ok()) << stored.Error() << "\n" << run.err;
    EXPECT_NE(stored->find("\"language\":\"es\""), std::string::npos) << *stored;
}

// The cloud save out of reach at start (offline): the load may pass later, so saves are held back.
TEST_F(GameQuit, ARecordThatCouldNotBeLoadedIsNotWrittenOverOnQuitting) {
    // This run only stores the setting; the next one finds it in the same data directory.
    ASSERT_EQ(RunGame(Arguments({"--set", "authmode=1"})).exitCode, 0);
    const GameRun run = RunGame(Arguments({"--offline", "--seconds", "10"}));
    // A held-back save on quitting still ends with 0, whereas the save-state command in the next
    // test turns the same state into exit code 1.
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_NE(run.err.find("Quitting: the player record is not saved: saves are held back"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(SaveFile())) << "the local file is not the cloud save's place";
    EXPECT_TRUE(fs::exists(PendingFile())) << "the session's progress is kept aside";
}

TEST_F(GameQuit, SaveStateInAScriptFailsWhenTheRecordCannotBeSaved) {
    ASSERT_EQ(RunGame(Arguments({"--set", "authmode=1"})).exitCode, 0);
    const fs::path script = data.path() / "flow.txt";
    // The temporary stream is closed at the end of the statement, so the script is complete on
    // disk before the game opens it.
    std::ofstream(script) << "wait 10\nsave-state\n";
    const GameRun run = RunGame(Arguments({"--offline", "--script", script.string()}));
    EXPECT_EQ(run.exitCode, 1) << run.Output();
    EXPECT_NE(run.err.find(script.string() + ":2: save-state: the player record is not saved"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::exists(PendingFile()));
}

// The name is used twice: as the test's suffix and in the expected "Quitting on SIGINT." message.
struct SignalCase {
    const char* name;
    int signal;
};

// GameQuit already brings ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GameQuitSignals : public GameQuit, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(GameQuitSignals, QuitCleanlyThroughTheSamePathAsTheEndOfSeconds) {
    GameProcess game(Arguments());
    // A signal sent straight after the fork could arrive before the game is able to handle it and
    // end it by default action. The logged scene shows that the start-up is under way.
    ASSERT_TRUE(game.WaitForOutput("Scene loaded: Logo (build index 1)"));
    game.Signal(GetParam().signal);
    const GameRun run = game.Finish();
    // Zero means that the process exited by itself and was not ended by the signal.
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string quitting = std::string("Quitting on ") + GetParam().name + ".";
    const size_t quitAt = run.err.find(quitting);
    ASSERT_NE(quitAt, std::string::npos) << run.err;
    // The search begins at the quit message, so a save logged earlier does not satisfy it.
    EXPECT_NE(run.err.find("VorquelEntity.StandaloneEncryptedStorageAdapter: Save success.", quitAt),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(VorquelEntity::SaveReader::Read(data.path()).Ok());
    // A closed settings store has folded its log back into the file.
    EXPECT_TRUE(fs::exists(data.path() / "settings.sqlite"));
    // SQLite keeps these two files beside a database in write-ahead mode and removes them when the
    // last connection closes cleanly.
    EXPECT_FALSE(fs::exists(data.path() / "settings.sqlite-wal"));
    EXPECT_FALSE(fs::exists(data.path() / "settings.sqlite-shm"));
}

INSTANTIATE_TEST_SUITE_P(Signals, GameQuitSignals,
                         ::testing::Values(SignalCase{"SIGINT", SIGINT}, SignalCase{"SIGTERM", SIGTERM}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(GameQuit, ASignalEndsAScriptAtItsCurrentWait) {
    const fs::path script = data.path() / "flow.txt";
    std::ofstream(script) << "wait 3600\nexpect-scene Nowhere\n";
    GameProcess game(Arguments({"--script", script.string()}));
    ASSERT_TRUE(game.WaitForOutput("Scene loaded: Logo (build index 1)"));
    game.Signal(SIGTERM);
    const GameRun run = game.Finish();
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(script.string() + ":1: wait: the game was asked to quit before the script ended"),
              std::string::npos)
        << run.err;
    // The script's failure gives exit code 1, yet the record is saved all the same.
    EXPECT_TRUE(VorquelEntity::SaveReader::Read(data.path()).Ok());
}

// save-state inside the game: the record is on disk as soon as the command has passed.
class SaveStateCommand : public ::testing::Test {
protected:
    // The scenes have to be registered before RunScript loads scene 0.
    SaveStateCommand() {
        content::RegisterAll();
        apptest::UseLoopbackTimeServer(engine.DataDirectory());
    }
    // Shuts the engine down while the log and the streams, which are members, still exist.
    ~SaveStateCommand() override { engine.Shutdown(); }
    static engine::EngineOptions PacedOptions() {
        engine::EngineOptions options;
        options.paceAsyncWork = true;
        options.asyncWaitPerFrame = 0.05;
        return options;
    }
    // Runs the script text on the fixture's engine and returns the runner's result: 0 when it
    // passed, 1 when a command failed. The file name only labels the messages, as the text is
    // handed over directly.
    int RunScript(const std::string& text) {
        app::ScriptRunner runner(engine, out, err);
        // Connects the save-state command to this engine; without a callback here the runner would
        // have no link to app::SaveGameState.
        runner.saveState = [this] { return app::SaveGameState(engine); };
        runner.LoadText("flow.txt", text);
        engine.LoadScene(0);
        // One frame of a sixtieth of a second follows the load before the first command runs.
        engine.Step(1.0f / 60.0f);
        return runner.Run();
    }
    fs::path SaveFile() const {
        return engine.DataDirectory() / VorquelEntity::StandaloneEncryptedStorageAdapter::DefaultFileName;
    }
    // Declared before the engine, so it is built first and destroyed last and covers the engine's
    // whole life.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine{PacedOptions()};
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SaveStateCommand, SavesThePlayerRecordThroughTheHub) {
    // The scene check makes sure that the start-up has reached the menu, so a failed save is not
    // mistaken for a slow start.
    ASSERT_EQ(RunScript("wait 10\nexpect-scene MainMenu\nsave-state\n"), 0) << err.str();
    const auto stored = VorquelEntity::SaveReader::Read(engine.DataDirectory());
    EXPECT_TRUE(stored.Ok()) << stored.Error();
}

// The cloud save out of reach at start: saves are held back until it loads.
TEST_F(SaveStateCommand, FailsWhileSavesAreHeldBack) {
    // Both conditions are set before RunScript loads the first scene; set later, they would miss
    // the start-up's attempt to load the record.
    engine::Settings::SetInt(core::Preloader::authModeKey, 1);
    engine.application().internetReachability = engine::NetworkReachability::NotReachable;
    EXPECT_EQ(RunScript("wait 10\nsave-state\n"), 1);
    EXPECT_NE(err.str().find("flow.txt:2: save-state: the player record is not saved: saves are held back"),
              std::string::npos)
        << err.str();
    // The two checks belong together: nothing may stand in the record's place, and the progress
    // must not be lost either.
    EXPECT_FALSE(fs::exists(SaveFile()));
    EXPECT_TRUE(fs::exists(engine.DataDirectory() / VorquelEntity::PlayerRecordStorage::PendingFileName));
}

}  // namespace
