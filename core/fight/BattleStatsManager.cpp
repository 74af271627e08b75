/*
 * Turns the fight engine's events into the counts of one BattleStats record. The begin and end
 * subscriptions live as long as the component, while those for blocks, hits and moves are
 * connected when tracking starts and dropped when it stops. A game's begin clears the record and
 * its end fills in the winner, so readers should take the result between the two.
 */
#include "core/fight/BattleStatsManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/fightengine/FightEngine.h"

namespace core {

using fightengine::CharacterRecord;

// Tracking starts here too, so events that arrive before the first game-begin event are counted;
// that event then clears them.
void BattleStatsManager::Awake() {
    fightengine::FightEngine& fight = engine().Service<fightengine::FightEngine>();
    gameBegin = fight.OnGameBegin.Subscribe([this](const CharacterRecord&, const CharacterRecord&,
                                                   const fightengine::StageSlot&) { OnGameBegin(); });
    gameEnd = fight.OnGameEnd.Subscribe(
        [this](const CharacterRecord& winner, const CharacterRecord&) { OnGameEnd(winner); });
    StartStatTracking();
}

void BattleStatsManager::OnDestroy() {
    // Every handler goes, not only begin and end: a hit after the manager is gone must not reach it.
    gameBegin.Disconnect();
    gameEnd.Disconnect();
    StopStatTracking();
}

void BattleStatsManager::StartStatTracking() {
    // The record is cleared even when the handlers are already attached, so a repeated start loses
    // the counts so far.
    battleStats = core::BattleStats{};
    fightengine::FightEngine& fight = engine().Service<fightengine::FightEngine>();
    // A second start (the game-begin event after the creation's own start) must not count twice.
    if (!block.Connected())
        block = fight.OnBlock.Subscribe([this](const fightengine::HitBox&, const fightengine::MoveInfo&,
                                               const CharacterRecord& character) { OnBlock(character); });
    if (!hit.Connected())
        hit = fight.OnHit.Subscribe([this](const fightengine::HitBox&, const fightengine::MoveInfo&,
                                           const CharacterRecord& character) { OnHit(character); });
    if (!move.Connected())
        move = fight.OnMove.Subscribe(
            [this](const fightengine::MoveInfo&, const CharacterRecord& character) { OnMove(character); });
}

// The begin and end handlers stay connected, which is what lets the next game start tracking
// again. The record is left untouched.
void BattleStatsManager::StopStatTracking() {
    block.Disconnect();
    hit.Disconnect();
    move.Disconnect();
}

// Reports of 3, 7 and 5 leave 7; the record's reset at the next start brings it back to 0.
void BattleStatsManager::RegisterComboCount(std::int32_t comboCount) {
    battleStats.maximumCombo = std::max(battleStats.maximumCombo, comboCount);
}

void BattleStatsManager::OnBasicMove(fightengine::BasicMoveKind kind, const CharacterRecord& character) {
    if (!IsPlayerOne(character)) return;
    switch (kind) {
        // The three jump directions share one counter; kinds not listed here change nothing.
        case fightengine::BasicMoveKind::JumpStraight:
        case fightengine::BasicMoveKind::JumpBack:
        case fightengine::BasicMoveKind::JumpForward:
            ++battleStats.jumpCount;
            break;
        case fightengine::BasicMoveKind::Crouching:
            ++battleStats.crouchCount;
            break;
        default:
            break;
    }
}

void BattleStatsManager::OnGameBegin() {
    StartStatTracking();
}

void BattleStatsManager::OnGameEnd(const CharacterRecord& winner) {
    battleStats.playerWon = IsPlayerOne(winner);
    StopStatTracking();
}

void BattleStatsManager::OnBlock(const CharacterRecord& character) {
    if (IsPlayerOne(character)) ++battleStats.successfulBlocks;
}

// Whoever is not player 1 counts as the foe. With 3 hits over 4 moves for player 1, SelfHitRatio
// gives 0.75.
void BattleStatsManager::OnHit(const CharacterRecord& character) {
    if (IsPlayerOne(character))
        ++battleStats.selfSuccessfulHits;
    else
        ++battleStats.foeSuccessfulHits;
}

void BattleStatsManager::OnMove(const CharacterRecord& character) {
    if (IsPlayerOne(character))
        ++battleStats.selfMoveExecutionCount;
    else
        ++battleStats.foeMoveExecutionCount;
}

}  // namespace core
