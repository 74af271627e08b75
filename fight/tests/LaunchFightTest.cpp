/*
 * Drives the launch from the fight scene's main menu and checks what it writes into the engine's
 * config and whether a fight then runs. Tables cover life per level difference, setup per play
 * mode and the first chapter's cut; single tests cover frame timing, the stage, a relaunch, an
 * unprepared fight, the character selection screen and online play. The usual order is to prepare
 * a fight, set levels and chapter, then start the scene, because the launch reads these as its
 * frames run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <thread>

#include "core/lan/CustomNetworkDiscovery.h"
#include "core/lan/GameClient.h"
#include "fight/tests/LaunchTestSupport.h"
#include "platform/engine/SettingsStore.h"
#include "platform/fightengine/net/NetworkGame.h"
#include "platform/services/lan/LanServer.h"

namespace {

using core::PlayMode;
using fight::CustomMainMenuScreen;
using fightengine::GameMode;
using launchtest::LaunchScene;
using launchtest::MoveNames;

// own and opponent are levels; life is what the side at level own should get.
struct HealthCase {
    const char* name;
    int own;
    int opponent;
    int life;
};

class LaunchLifeTable : public ::testing::TestWithParam<HealthCase> {};

// The lookup goes by own minus opponent, held between -5 and 5. For 12 against 0 the difference 12
// becomes 5 and gives 1920; for 0 against 9 it becomes -5 and gives 600.
TEST_P(LaunchLifeTable, GivesTheEntryOfTheClampedLevelDifference) {
    const HealthCase& c = GetParam();
    EXPECT_EQ(CustomMainMenuScreen::GetHealth(c.own, c.opponent), c.life)
        << c.own << " against " << c.opponent;
}

// INT_MIN against INT_MAX has a difference that does not fit in an int, so GetHealth must not
// subtract plain ints before it clamps. The lambda makes each name part of a test name, so names
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryDifference, LaunchLifeTable,
    ::testing::Values(HealthCase{"FiveLevelsAbove", 5, 0, 1920}, HealthCase{"FourLevelsAbove", 4, 0, 1600},
                      HealthCase{"ThreeLevelsAbove", 3, 0, 1280}, HealthCase{"TwoLevelsAbove", 2, 0, 992},
                      HealthCase{"OneLevelAbove", 1, 0, 896}, HealthCase{"EvenLevels", 3, 3, 800},
                      HealthCase{"OneLevelBelow", 0, 1, 760}, HealthCase{"TwoLevelsBelow", 0, 2, 720},
                      HealthCase{"ThreeLevelsBelow", 0, 3, 680}, HealthCase{"FourLevelsBelow", 0, 4, 640},
                      HealthCase{"FiveLevelsBelow", 0, 5, 600},
                      // Beyond the table's ends the ends hold, even for levels nowhere near the game's.
                      HealthCase{"NineLevelsBelow", 0, 9, 600}, HealthCase{"TwelveLevelsAbove", 12, 0, 1920},
                      HealthCase{"LowestAgainstHighest", INT_MIN, INT_MAX, 600},
                      HealthCase{"HighestAgainstLowest", INT_MAX, INT_MIN, 1920}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Expected state after StartScene's frames. life holds for both sides, foeIsComputer concerns
// player 2 alone, and started is false where the setup is written but no fight runs.
struct ModeCase {
    const char* name;
    PlayMode mode;
    int rounds;
    GameMode engineMode;
    bool foeIsComputer;
    float life;
    bool started;
};

class LaunchPerMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(LaunchPerMode, ConfiguresRoundsModeControlAndLife) {
    const ModeCase& c = GetParam();
    LaunchScene scene;
    scene.PrepareDuel();
    // Even levels give 800 to both sides and chapter 2 avoids the first chapter's cut, so another
    // life in a row comes from the mode.
    scene.SetLevels(3, 3);
    scene.SetChapter(2);

    fightengine::FightRoot& fightRoot = scene.StartScene(c.mode);

    const fightengine::GlobalConfig& config = scene.Config();
    EXPECT_EQ(config.roundOptions.totalRounds, c.rounds);
    EXPECT_EQ(config.gameMode, c.engineMode);
    EXPECT_FALSE(fightRoot.IsCPU(1));
    EXPECT_EQ(fightRoot.IsCPU(2), c.foeIsComputer);
    EXPECT_EQ(config.characters[0].lifePoints, c.life);
    EXPECT_EQ(config.characters[1].lifePoints, c.life);
    EXPECT_EQ(fightRoot.IsGameRunning(), c.started);
    if (c.started) {
        ASSERT_NE(fightRoot.GetPlayer2(), nullptr);
        EXPECT_EQ(fightRoot.GetPlayer1()->lifePoints, c.life);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlayMode, LaunchPerMode,
    ::testing::Values(ModeCase{"Survival", PlayMode::Survival, 1, GameMode::VersusMode, true, 800.0f, true},
                      ModeCase{"Versus", PlayMode::Versus, 3, GameMode::VersusMode, true, 800.0f, true},
                      ModeCase{"Story", PlayMode::Story, 1, GameMode::VersusMode, true, 800.0f, true},
                      ModeCase{"Practice", PlayMode::Practice, 3, GameMode::TrainingRoom, false, 800.0f,
                               true},
                      // A client with no host to join: everything is written, the connection is lost at once.
                      ModeCase{"Online", PlayMode::Online, 3, GameMode::NetworkGame, false, 1000.0f, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Steps the frames by hand, since StartScene would run four at once and hide the order: show,
// configure, start.
TEST(LaunchFight, StartsOnlyOnTheSecondFrameAfterTheScreenShows) {
    LaunchScene scene;
    scene.PrepareDuel();
    scene.hub->gameMode = PlayMode::Versus;
    fightengine::FightRoot& fightRoot =
        scene.engine.CreateGameObject("FightEngine").AddComponent<fightengine::FightRoot>();

    scene.Frames(1);  // the scene starts: the main menu shows and the launch waits a frame
    EXPECT_EQ(scene.Config().characters[0].characterName, "");
    scene.Frames(1);  // configured, waiting once more
    EXPECT_EQ(scene.Config().characters[0].characterName, "Aren");
    EXPECT_FALSE(fightRoot.IsGameRunning());
    scene.Frames(1);
    EXPECT_TRUE(fightRoot.IsGameRunning());
}

// Each expected life is looked up from that side's own view of the levels: 5 against 0 gives the
// player 1920 and the foe 600.
struct LevelCase {
    const char* name;
    PlayMode mode;
    int playerLevel;
    int foeLevel;
    float playerLife;
    float foeLife;
};

class LaunchLife : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LaunchLife, FollowsTheLevelsAndCutsOnlyTheFirstChaptersFoe) {
    const LevelCase& c = GetParam();
    LaunchScene scene;
    scene.PrepareDuel();
    scene.SetLevels(c.playerLevel, c.foeLevel);
    // Set for every row, so the rows outside story show that the chapter alone does not cut the
    // foe's life.
    scene.SetChapter(1);

    scene.StartScene(c.mode);

    EXPECT_EQ(scene.Config().characters[0].lifePoints, c.playerLife);
    EXPECT_EQ(scene.Config().characters[1].lifePoints, c.foeLife);
}

// With levels 0 and 2 in story, the player is two below and gets 720. The foe is two above and
// starts from 992, of which four fifths is 793.6, cut to 793.
INSTANTIATE_TEST_SUITE_P(
    LevelsAndChapters, LaunchLife,
    ::testing::Values(LevelCase{"VersusStrongerPlayer", PlayMode::Versus, 5, 0, 1920.0f, 600.0f},
                      LevelCase{"VersusStrongerFoe", PlayMode::Versus, 0, 5, 600.0f, 1920.0f},
                      LevelCase{"OnlineIgnoresLevels", PlayMode::Online, 5, 0, 1000.0f, 1000.0f},
                      // Chapter 1: four fifths of the foe's life, truncated; the player keeps all.
                      LevelCase{"StoryFirstChapterEvenLevels", PlayMode::Story, 2, 2, 800.0f, 640.0f},
                      LevelCase{"StoryFirstChapterStrongerFoe", PlayMode::Story, 0, 2, 720.0f, 793.0f},
                      // Outside story the current chapter does not matter.
                      LevelCase{"SurvivalIgnoresTheChapter", PlayMode::Survival, 2, 2, 800.0f, 800.0f}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(LaunchFight, LaterStoryChaptersAreNotCut) {
    LaunchScene scene;
    scene.PrepareDuel();
    // The same levels as the first chapter's row with the stronger foe, where 992 became 793; here
    // it must stay whole.
    scene.SetLevels(0, 2);
    scene.SetChapter(3);

    scene.StartScene(PlayMode::Story);

    EXPECT_EQ(scene.Config().characters[1].lifePoints, 992.0f);
}

TEST(LaunchFight, WritesTheStageAndTheSceneLight) {
    LaunchScene scene;
    scene.PrepareDuel();
    // Planted as if by an earlier launch, to show that stageName is overwritten and not kept.
    scene.Config().stages[0].stageName = "Left over";

    fightengine::FightRoot& fightRoot = scene.StartScene(PlayMode::Versus);

    const fightengine::StageSlot& slot = scene.Config().stages[0];
    EXPECT_EQ(slot.stageName, "");
    EXPECT_EQ(slot.stageTemplate, "Stages/Harbour");
    EXPECT_EQ(slot.screenshot, "HarbourShot");
    EXPECT_EQ(slot.music, "HarbourTheme");
    EXPECT_EQ(slot.leftBoundary, -21.5f);
    EXPECT_EQ(slot.rightBoundary, 19.0f);
    EXPECT_EQ(slot.groundFriction, 64.0f);
    EXPECT_EQ(fightRoot.GetMatch().Stage().leftBoundary, -21.5f);

    const fight::SceneLighting& lighting = scene.engine.Service<fight::SceneLighting>();
    EXPECT_EQ(lighting.skybox, engine::Material("HarbourSky"));
    EXPECT_EQ(lighting.ambientSkyColor, engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(lighting.EnvironmentUpdates(), 1);
}

// Launching twice must not stack the moves. The second launch drops the ones tagged by the first
// and appends them again, so the list keeps the same names in the same order.
TEST(LaunchFight, PracticeRelaunchesTheSameFightWithOneCopyOfEachMove) {
    LaunchScene scene;
    scene.PrepareDuel();
    fightengine::FightRoot& fightRoot = scene.StartScene(PlayMode::Practice);
    ASSERT_TRUE(fightRoot.IsGameRunning());
    const std::vector<std::string> firstLaunch = MoveNames(scene.Config().characters[0].moves[0].attackMoves);

    // A finished training game brings the main menu back, which launches again.
    scene.Config().characters[0].lifePoints = 1.0f;
    fightRoot.ShowScreen(fightengine::ScreenKind::MainMenu);
    scene.Frames(3);
    // Back from 1 to 800, which shows that the second launch rewrote the slot.
    EXPECT_EQ(scene.Config().characters[0].lifePoints, 800.0f);

    EXPECT_TRUE(fightRoot.IsGameRunning());
    EXPECT_EQ(MoveNames(scene.Config().characters[0].moves[0].attackMoves), firstLaunch);
    // Two regular moves, two punches, two kicks, the special and the ultimate make eight; the
    // intro is kept apart as the cinematic intro.
    EXPECT_EQ(firstLaunch.size(), 8u);
    EXPECT_FALSE(fightRoot.IsCPU(2));
}

// Without PrepareDuel the fight manager has been given no heroes and no stage, so the launch has
// to stop with an error in the log.
TEST(LaunchFight, WithoutAPreparedFightLogsAndStartsNothing) {
    LaunchScene scene;
    scene.hub->gameMode = PlayMode::Versus;

    fightengine::FightRoot& fightRoot = scene.StartScene(PlayMode::Versus);

    EXPECT_FALSE(fightRoot.IsGameRunning());
    EXPECT_TRUE(scene.log.Contains(engine::LogType::Error, "no fight has been prepared"));
}

// This screen needs no prepared fight: names, life, rounds and game mode stay as the config has
// them, and both sides become human.
TEST(LaunchFight, CharacterSelectionStartsTwoHumansWithTheSlotsAsTheyStand) {
    LaunchScene scene;
    fightengine::GlobalConfig& config = scene.Config();
    config.characters[0].characterName = "Left";
    config.characters[1].characterName = "Right";
    config.characters[1].lifePoints = 432.0f;
    config.roundOptions.totalRounds = 5;
    config.gameMode = GameMode::NetworkGame;
    fightengine::FightRoot& fightRoot =
        scene.engine.CreateGameObject("FightEngine").AddComponent<fightengine::FightRoot>();
    // One frame starts the scene and shows the main menu. A second would let the main menu's
    // launch go on before the other screen takes its place.
    scene.Frames(1);
    // Both sides are set to computer, so the two false checks below prove that the screen changed
    // them.
    fightRoot.SetCPU(1, true);
    fightRoot.SetCPU(2, true);

    fightRoot.ShowScreen(fightengine::ScreenKind::CharacterSelection);
    EXPECT_FALSE(fightRoot.IsGameRunning());
    scene.Frames(1);

    ASSERT_TRUE(fightRoot.IsGameRunning());
    EXPECT_FALSE(fightRoot.IsCPU(1));
    EXPECT_FALSE(fightRoot.IsCPU(2));
    EXPECT_EQ(fightRoot.GetPlayer2()->lifePoints, 432.0f);
    EXPECT_EQ(config.characters[0].characterName, "Left");
    EXPECT_EQ(config.roundOptions.totalRounds, 5);
    EXPECT_EQ(config.gameMode, GameMode::NetworkGame);
}

TEST(LaunchOnline, AClientThatMetNoHostShowsTheConnectionLostScreen) {
    LaunchScene scene;
    scene.PrepareDuel();
    scene.Config().screens.connectionLostScreen.Use<fightengine::ConnectionLostScreen>();
    scene.hub->isNetworkHost = false;
    fightengine::FightRoot& fightRoot = scene.StartScene(PlayMode::Online);
    EXPECT_FALSE(fightRoot.IsGameRunning());
    EXPECT_EQ(fightRoot.CurrentNetworkGame(), nullptr);
    // dynamic_cast gives null for a null screen as well as for one of another type, so either case
    // fails here without a crash.
    EXPECT_NE(dynamic_cast<fightengine::ConnectionLostScreen*>(fightRoot.CurrentScreen()), nullptr);
    EXPECT_TRUE(scene.log.Contains(engine::LogType::Error, "there is no host to join"));
}

// The lobby part leaves the client with an address to remember; the fight's connection then goes
// to the NetworkGame listening there, on the port from the settings.
TEST(LaunchOnline, TheClientJoinsTheHostItMetInTheLobbyAndPlaysWithItsSeed) {
    LaunchScene scene;
    scene.PrepareDuel();
    // The lobby's host, met on loopback.
    services::LanServer lobbyHost;
    // Port 0 lets the system pick a free one, so the real number has to be read back with Port().
    ASSERT_TRUE(lobbyHost.Listen(0, "127.0.0.1", 1).Ok());
    engine::GameObject& clientObject = scene.hub->gameObject().AddChild("GameClient");
    clientObject.AddComponent<core::CustomNetworkDiscovery>().listenAddress = "127.0.0.1";
    clientObject.GetComponent<core::CustomNetworkDiscovery>()->broadcastPort = 0;
    core::GameClient& client = clientObject.AddComponent<core::GameClient>();
    client.port = lobbyHost.Port();
    client.Initialize();
    // Called directly, so no broadcast has to travel; this address is the one the launch later
    // joins.
    client.OnReceivedHostBroadcast("127.0.0.1", "");
    ASSERT_EQ(client.RemoteIPAddress(), "127.0.0.1");

    // The other side's network game, on a port the setting names.
    fightengine::NetworkGame host;
    fightengine::NetworkGameOptions options;
    options.port = 0;
    options.listenAddress = "127.0.0.1";
    ASSERT_TRUE(host.Host(options, 777u, 0.0).Ok());
    // The host has to listen first, since its port is known only then, and the setting must be
    // written before StartScene, whose frames begin the join.
    ASSERT_TRUE(scene.engine.Settings().SetInt(fightengine::NetworkGameOptions::PortKey, host.Port()).Ok());

    scene.hub->isNetworkHost = false;
    fightengine::FightRoot& fightRoot = scene.StartScene(PlayMode::Online);
    ASSERT_NE(fightRoot.CurrentNetworkGame(), nullptr);
    EXPECT_EQ(fightRoot.CurrentNetworkGame()->LocalPlayer(), 2);
    // Both ends live in this thread, so the host moves on only when polled here. Up to 20000
    // rounds with at least 100 microseconds of sleep each allow two seconds or more, and a failed
    // handshake ends in the assertion below.
    for (int i = 0; i < 20000 && !fightRoot.IsGameRunning(); ++i) {
        host.Poll(0.0);
        scene.Frames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(fightRoot.IsGameRunning());
    EXPECT_TRUE(host.IsReady());
    // The client was never given 777 in this test, so the seed must have come over the connection.
    EXPECT_EQ(fightRoot.CurrentNetworkGame()->Seed(), 777u);
    EXPECT_FALSE(fightRoot.IsCPU(1));
    EXPECT_FALSE(fightRoot.IsCPU(2));
    EXPECT_EQ(fightRoot.GetPlayer1()->lifePoints, 1000.0f);
    EXPECT_EQ(fightRoot.GetPlayer2()->lifePoints, 1000.0f);
}

}  // namespace
