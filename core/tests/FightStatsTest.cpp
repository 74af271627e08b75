/*
 * Checks the battle statistics in two ways. The fixture raises the fight engine's events by hand
 * and compares the counters with what was raised. The last test lets two computer players fight
 * twice and compares the counters with recorders on the same events. Player 1 is the self side and
 * player 2 the foe. A begin event clears the record, an end event stores the winner and stops the
 * counting, and the record stays readable until the next begin.
 */
#include <gtest/gtest.h>

#include "core/fight/BattleStatsManager.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "testsupport/fightengine/FightTestKit.h"
#include "utility/EventRecorder.h"

namespace {

using core::BattleStats;
using core::BattleStatsManager;
using fightengine::BasicMoveKind;
using fightengine::CharacterRecord;
using fightengine::FightEngine;

// Only the number is filled in, since it is what tells the two sides apart in these tests.
CharacterRecord Player(int number) {
    CharacterRecord record;
    record.playerNum = number;
    return record;
}

class FightStats : public ::testing::Test {
protected:
    void Begin() { fight.OnGameBegin.Raise(p1, p2, fightengine::StageSlot{}); }
    void End(const CharacterRecord& winner) {
        // The event takes the winner first and the loser second, so the loser is derived from the
        // winner's number.
        fight.OnGameEnd.Raise(winner, winner.playerNum == 1 ? p2 : p1);
    }
    void Hit(const CharacterRecord& attacker) { fight.OnHit.Raise(box, move, attacker); }
    void Block(const CharacterRecord& blocker) { fight.OnBlock.Raise(box, move, blocker); }
    void Move(const CharacterRecord& performer) { fight.OnMove.Raise(move, performer); }

    testsupport::TestEngine engine;
    FightEngine& fight = engine.Service<FightEngine>();
    BattleStatsManager& stats = engine.Spawn<BattleStatsManager>();
    CharacterRecord p1 = Player(1);
    CharacterRecord p2 = Player(2);
    // Left at their defaults: the events need a hit box and a move, but the counters depend on the
    // character that comes with them.
    fightengine::HitBox box;
    fightengine::MoveInfo move;
};

TEST_F(FightStats, EachEventCountsForTheSideItNames) {
    Begin();
    for (int i = 0; i < 4; ++i) Move(p1);
    for (int i = 0; i < 3; ++i) Hit(p1);
    Move(p2);
    Move(p2);
    Hit(p2);
    Block(p1);
    Block(p2);  // a block by the foe is not counted
    End(p1);

    const BattleStats& result = stats.BattleStats();
    EXPECT_TRUE(result.playerWon);
    EXPECT_EQ(result.selfMoveExecutionCount, 4);
    EXPECT_EQ(result.selfSuccessfulHits, 3);
    EXPECT_EQ(result.foeMoveExecutionCount, 2);
    EXPECT_EQ(result.foeSuccessfulHits, 1);
    EXPECT_EQ(result.successfulBlocks, 1);
    // Three hits in four moves give 0.75, and the foe's one hit in two moves gives 0.5.
    EXPECT_FLOAT_EQ(result.SelfHitRatio(), 0.75f);
    EXPECT_FLOAT_EQ(result.FoeHitRatio(), 0.5f);
}

TEST_F(FightStats, HitRatiosOfFightersWithoutMovesAreZero) {
    struct Case {
        int hits, moves;
        float ratio;
    };
    for (const Case c :
         {Case{3, 4, 0.75f}, Case{0, 0, 0.0f}, Case{2, 0, 0.0f}, Case{1, -1, 0.0f}, Case{5, 5, 1.0f}}) {
        BattleStats record;
        record.selfSuccessfulHits = c.hits;
        record.selfMoveExecutionCount = c.moves;
        record.foeSuccessfulHits = c.hits;
        record.foeMoveExecutionCount = c.moves;
        EXPECT_FLOAT_EQ(record.SelfHitRatio(), c.ratio) << c.hits << "/" << c.moves;
        EXPECT_FLOAT_EQ(record.FoeHitRatio(), c.ratio) << c.hits << "/" << c.moves;
    }
}

TEST_F(FightStats, ASecondFightStartsFromZeroAndCountsEachEventOnce) {
    Begin();  // the creation already started tracking: the begin must not attach a second time
    Hit(p1);
    // A combo is recorded in the first fight so that the 0 expected after the second one proves
    // the reset.
    stats.RegisterComboCount(4);
    End(p2);
    EXPECT_FALSE(stats.BattleStats().playerWon);
    // One raised hit has to count as 1. A second attachment at the begin would make it 2.
    EXPECT_EQ(stats.BattleStats().selfSuccessfulHits, 1);

    Hit(p1);  // between fights: not counted, the record of the last fight stays as it was
    EXPECT_EQ(stats.BattleStats().selfSuccessfulHits, 1);

    Begin();
    // Compares the whole record with a new one, so a field left over from the first fight fails
    // here.
    EXPECT_EQ(stats.BattleStats(), BattleStats{});
    Hit(p1);
    Hit(p1);
    Move(p1);
    End(p1);
    EXPECT_EQ(stats.BattleStats().selfSuccessfulHits, 2);
    EXPECT_EQ(stats.BattleStats().selfMoveExecutionCount, 1);
    EXPECT_EQ(stats.BattleStats().maximumCombo, 0);
}

TEST_F(FightStats, KeepsTheLongestComboAndCountsPlayerOnesJumpsAndCrouches) {
    // The longest combo is neither the first nor the last value, so keeping either of those
    // instead of the maximum would be noticed.
    for (const int combo : {3, 7, 2}) stats.RegisterComboCount(combo);
    EXPECT_EQ(stats.BattleStats().maximumCombo, 7);

    // The three jump kinds add up to 3 and crouching gives 1. Moving forward and blocking count
    // for neither, and the jump of player 2 below is left out.
    for (const BasicMoveKind kind :
         {BasicMoveKind::JumpStraight, BasicMoveKind::JumpBack, BasicMoveKind::JumpForward,
          BasicMoveKind::Crouching, BasicMoveKind::MoveForward, BasicMoveKind::Blocking})
        stats.OnBasicMove(kind, p1);
    stats.OnBasicMove(BasicMoveKind::JumpStraight, p2);
    EXPECT_EQ(stats.BattleStats().jumpCount, 3);
    EXPECT_EQ(stats.BattleStats().crouchCount, 1);

    fight.OnBasicMove.Raise(BasicMoveKind::Crouching, p1);
    EXPECT_EQ(stats.BattleStats().crouchCount, 1) << "not attached to the engine's event";
}

TEST_F(FightStats, AManagerThatIsGoneHearsNothing) {
    // Destroys the object that carries the manager. The stats reference is dead from here on, so
    // the rest of the test uses only the engine's events.
    engine.DestroyImmediate(&stats.gameObject());
    EXPECT_EQ(fight.OnHit.HandlerCount(), 0);
    EXPECT_EQ(fight.OnGameBegin.HandlerCount(), 0);
    // With the handlers gone these events must pass without reaching the destroyed manager.
    Begin();
    Hit(p1);
    Move(p2);
    End(p1);
}

// The game's launcher starts the game once it is shown.
class StartingMenu : public fightengine::MainMenuScreen {
protected:
    void OnShow() override { StartCoroutine(Launch()); }

private:
    engine::Routine Launch() {
        // Waits a frame, so that the game starts after OnShow has returned and not from within it.
        co_await engine::NextFrame();
        Fight()->StartGame();
    }
};

TEST(FightStatsInAFight, TwoComputerFightsAreCountedAsTheEngineReportsThem) {
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    FightEngine& fight = engine.Service<FightEngine>();
    fightengine::testkit::Moves moves;
    fight.config.characters[0] = fightengine::testkit::MakeCharacter("Aren", 400.0f, moves);
    fight.config.characters[1] = fightengine::testkit::MakeCharacter("Brisa", 400.0f, moves);
    // One round without delays keeps the simulated fight short, and the narrow stage set below
    // keeps the fighters close to each other.
    fight.config.roundOptions.totalRounds = 1;
    fight.config.roundOptions.delayBeforeFight = 0.0f;
    fight.config.roundOptions.delayAfterGame = 0.0f;
    fight.config.stages[0].leftBoundary = -3.0f;
    fight.config.stages[0].rightBoundary = 3.0f;
    fight.config.screens.mainMenuScreen.Use<StartingMenu>();

    // Created before the fight root, as are the recorders, so both sides of the comparison hear
    // the first fight from its beginning.
    BattleStatsManager& stats = engine.Spawn<BattleStatsManager>();
    utility::EventRecorder<const fightengine::HitBox&, const fightengine::MoveInfo&, const CharacterRecord&>
        hits(fight.OnHit);
    utility::EventRecorder<const fightengine::HitBox&, const fightengine::MoveInfo&, const CharacterRecord&>
        blocks(fight.OnBlock);
    utility::EventRecorder<const fightengine::MoveInfo&, const CharacterRecord&> performed(fight.OnMove);
    utility::EventRecorder<const CharacterRecord&, const CharacterRecord&> ends(fight.OnGameEnd);

    fightengine::FightRoot& root = engine.CreateGameObject("Fight").AddComponent<fightengine::FightRoot>();
    root.SetCPU(1, true);
    root.SetCPU(2, true);
    for (int fightNumber = 1; fightNumber <= 2; ++fightNumber) {
        SCOPED_TRACE(fightNumber);
        hits.Reset();
        blocks.Reset();
        performed.Reset();
        ends.Reset();
        // The first fight is started by the menu screen above. The second one has to be started
        // explicitly.
        if (fightNumber == 2) {
            ASSERT_TRUE(root.StartGame());
        }
        // Stops at the first end event or after 12000 steps of 1/60 s, which is 200 simulated
        // seconds. A fight that never ends then fails on the next line instead of hanging the
        // test.
        for (int frame = 0; frame < 60 * 200 && ends.Count() == 0; ++frame) engine.Step(1.0f / 60.0f);
        ASSERT_EQ(ends.Count(), 1u);

        // The character is the last argument of each event.
        auto count = [](const auto& records, int player) {
            int n = 0;
            for (const auto& record : records) {
                // The events differ in length: a hit or block record has three elements, so the
                // character is at index 2, and a move record has two, so it is at index 1.
                constexpr std::size_t last = std::tuple_size_v<std::decay_t<decltype(record)>> - 1;
                n += std::get<last>(record).playerNum == player ? 1 : 0;
            }
            return n;
        };
        const BattleStats& result = stats.BattleStats();
        // Guards the comparisons below, which would also hold with 0 on both sides if the computer
        // players did nothing.
        EXPECT_GT(performed.Count(), 0u);
        EXPECT_EQ(result.selfMoveExecutionCount, count(performed.Records(), 1));
        EXPECT_EQ(result.foeMoveExecutionCount, count(performed.Records(), 2));
        EXPECT_EQ(result.selfSuccessfulHits, count(hits.Records(), 1));
        EXPECT_EQ(result.foeSuccessfulHits, count(hits.Records(), 2));
        // A block event names the blocking character, so blocks by player 1 are the ones that have
        // to match.
        EXPECT_EQ(result.successfulBlocks, count(blocks.Records(), 1));
        // The winner is the first argument of the end event, unlike the events counted above.
        EXPECT_EQ(result.playerWon, std::get<0>(ends.Last()).playerNum == 1);
    }
}

}  // namespace
