/*
 * Runs one whole versus fight in a single test: request and preparation, the pre-fight scene, the
 * fight itself, then checks on the outcome. Each stage waits on the one before it, and each wait
 * has a limit, so a stall fails the test instead of hanging it. Events of the fight manager and
 * the fight engine write into local variables, which the wait loops poll between engine steps. At
 * the end the fight's state is compared with the names and the stage noted during preparation.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "content/Scenes.h"
#include "content/fight/FightScene.h"
#include "content/tests/ScenarioSupport.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/StageManager.h"
#include "core/fight/FightManager.h"
#include "core/services/TimeManager.h"
#include "core/startup/FendrelPreloader.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/fightengine/FightAudio.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"

namespace {

using core::FendrelPreloader;

// How one game of the fight engine ended.
struct GameResult {
    int winner = 0;
    int loser = 0;
    float winnerLife = 0;
    float loserLife = 0;
};

// A versus fight from the menu's request to the fight engine's last round, through the shipped
// catalogues, the asset loading, the pre-fight scene and the fight scene with the game's launcher.
// Player 1 is left without input, so the computer player must win.
TEST(VersusFightScenario, ThePreparedFightRunsToTheComputersWin) {
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    content::RegisterAll();
    // A manual clock with a fixed date keeps the run independent of the day and hour of the
    // machine it runs on.
    engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(
        utility::DateTime{2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc}));
    // The time server is set to this machine on a closed port, so no real time server is asked
    // during the test.
    engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
    engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
    // Prints the captured log only if an expectation has already failed when it is called, which
    // keeps passing runs quiet.
    auto dumpLogOnFailure = [&] {
        if (::testing::Test::HasFailure())
            for (const auto& [type, message] : log.Messages())
                std::cerr << engine::LogTypeName(type) << ": " << message << "\n";
    };

    core::GameManager* hub = core::GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    core::FightManager* fights = hub->FightManager();
    ASSERT_NE(fights, nullptr);
    const auto heroes = hub->CharacterManager()->GetAllIdentifiers();
    const auto stages = hub->StageManager()->StageIdentifiers();
    ASSERT_GE(heroes.size(), 2u);
    ASSERT_FALSE(stages.empty());
    hub->gameMode = core::PlayMode::Versus;
    // One fight costs one unit of energy: the record starts at 5 here and must read 4 once the
    // fight scene is active.
    hub->PersistentData().currentEnergy = 5;

    bool ready = false;
    std::optional<std::string> failure;
    // Both listeners are in place before the request, so an answer that comes early is not missed.
    // Either outcome ends the wait below, and a failure is then reported with its message at once
    // rather than after the twenty second limit.
    utility::Connection onReady = fights->OnFightPreparationReady.Subscribe([&] { ready = true; });
    utility::Connection onFail =
        fights->OnFightPreparationFail.Subscribe([&](const std::string& message) { failure = message; });
    fights->RequestFight(heroes[0], heroes[1], stages[0]);
    // The definitions are read on worker threads: real time between frames.
    ASSERT_TRUE(testsupport::PumpUntil(
        engine, [&] { return ready || failure.has_value(); }, 20.0))
        << "the preparation never ended";
    ASSERT_FALSE(failure.has_value()) << *failure;
    ASSERT_NE(fights->playerGameCharacter, nullptr);
    ASSERT_NE(fights->foeGameCharacter, nullptr);
    ASSERT_NE(fights->stageDefinition, nullptr);
    // The names are copied now so that the analytics event and the fighters can be compared with
    // them after the scenes have changed.
    const std::string playerName = fights->playerGameCharacter->Name();
    const std::string foeName = fights->foeGameCharacter->Name();

    // Stays empty until the first game ends, which makes it both the result and the stop signal of
    // the fight loop.
    std::optional<GameResult> result;
    int gamesBegun = 0;
    fightengine::FightEngine& fightEngine = engine.Service<fightengine::FightEngine>();
    // Subscribed before the scene load, since the fight may begin during the steps that bring the
    // fight scene up.
    utility::Connection onBegin = fightEngine.OnGameBegin.Subscribe(
        [&](const fightengine::CharacterRecord&, const fightengine::CharacterRecord&,
            const fightengine::StageSlot&) { ++gamesBegun; });
    utility::Connection onEnd = fightEngine.OnGameEnd.Subscribe(
        [&](const fightengine::CharacterRecord& winner, const fightengine::CharacterRecord& loser) {
            // Only the first ending is kept; a later one would otherwise overwrite the values
            // under test.
            if (!result)
                result = GameResult{winner.playerNum, loser.playerNum, winner.currentLifePoints,
                                    loser.currentLifePoints};
        });

    engine.LoadScene("FendrelPreloader");
    constexpr float Frame = 1.0f / 60.0f;
    // Gives the pre-fight scene at most 120 frames of 1/60 second, two seconds of game time, to
    // move on to the fight scene.
    for (int frame = 0; frame < 120 && engine.activeScene().name() != content::FightSceneName; ++frame)
        engine.Step(Frame);
    ASSERT_EQ(engine.activeScene().name(), content::FightSceneName) << "the pre-fight step did not go on";
    EXPECT_EQ(hub->PersistentData().currentEnergy, 4);

    const auto events = scenario::AnalyticsEvents(engine.DataDirectory(), FendrelPreloader::CombatStartEvent);
    ASSERT_EQ(events.size(), 1u);
    // The event is expected to call this mode "Arcade", although the hub's mode is Versus.
    EXPECT_EQ(events[0]["payload"]["Mode"], "Arcade");
    EXPECT_EQ(events[0]["payload"]["Character"], playerName);

    // At most ten minutes of game time: three rounds of the round timer fit with room to spare.
    fightengine::FightRoot* fightRoot = fightEngine.CurrentFight();
    ASSERT_NE(fightRoot, nullptr) << "the fight scene has no fight";
    // Times are taken from the engine's game clock, so the limit and the measured length do not
    // depend on how fast the machine runs the steps.
    const double fightStart = engine.time().time;
    const double deadline = fightStart + 600.0;
    while (!result && engine.time().time < deadline) engine.Step(Frame);
    const double fightSeconds = engine.time().time - fightStart;
    ::testing::Test::RecordProperty("fightGameSeconds", std::to_string(fightSeconds));
    dumpLogOnFailure();

    ASSERT_TRUE(result.has_value()) << "the fight did not end within ten minutes of game time";
    EXPECT_EQ(gamesBegun, 1);
    EXPECT_EQ(result->winner, 2) << "the computer player (player 2) beats the idle player 1";
    EXPECT_EQ(result->loser, 1);
    EXPECT_GT(result->winnerLife, 0.0f);

    // What the launcher wrote is what the engine fought with.
    fightRoot = fightEngine.CurrentFight();
    ASSERT_NE(fightRoot, nullptr);
    ASSERT_NE(fightRoot->GetPlayer1(), nullptr);
    ASSERT_NE(fightRoot->GetPlayer2(), nullptr);
    EXPECT_EQ(fightRoot->GetPlayer1()->characterName, playerName);
    EXPECT_EQ(fightRoot->GetPlayer2()->characterName, foeName);
    EXPECT_FALSE(fightRoot->IsCPU(1));
    EXPECT_TRUE(fightRoot->IsCPU(2));
    // Best of three against a side that never moves: two rounds to none, each one fought.
    EXPECT_EQ(fightRoot->GetMatch().RoundsWon(2), 2);
    EXPECT_EQ(fightRoot->GetMatch().RoundsWon(1), 0);
    // A delay comes before the fighting in each round, so two rounds that were really played must
    // last longer than two delays.
    EXPECT_GT(fightSeconds, 2 * fightEngine.config.roundOptions.delayBeforeFight);
    EXPECT_EQ(fightEngine.config.roundOptions.totalRounds, 3);
    // The stage's music plays through the fight's own speakers.
    const auto* speakers = fightRoot->gameObject().GetComponent<fightengine::FightAudio>();
    ASSERT_NE(speakers, nullptr);
    // The stage must have music at all; without this check two empty clips would compare as equal
    // below.
    EXPECT_TRUE(fights->stageDefinition->music);
    EXPECT_EQ(speakers->MusicSource()->clip(), fights->stageDefinition->music);

    // The callbacks refer to local variables of this test. They are cut off before the shutdown,
    // so nothing raised while the engine goes down reaches them.
    onReady.Disconnect();
    onFail.Disconnect();
    onBegin.Disconnect();
    onEnd.Disconnect();
    engine.Shutdown();
}

}  // namespace
