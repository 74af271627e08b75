#pragma once

#include <cstdint>

#include "core/fight/BattleStats.h"
#include "platform/engine/Component.h"
#include "platform/fightengine/CharacterRecord.h"
#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/MoveInfo.h"
#include "utility/Event.h"

namespace core {

// Counts a fight's blocks, hits and moves from the fight engine's events into a BattleStats
// record. It follows every game from its begin to its end; the record stays readable after the end
// until the next game begins.
class BattleStatsManager : public engine::Component {
public:
    const core::BattleStats& BattleStats() const { return battleStats; }

    // A fresh record, and the block, hit and move handlers attached (once each).
    void StartStatTracking();
    void StopStatTracking();
    // The battle display reports each combo; the longest one is kept.
    void RegisterComboCount(std::int32_t comboCount);
    // Jumps and crouches of player 1. The game does not attach this to the engine's basic-move
    // event; the battle display may call it.
    void OnBasicMove(fightengine::BasicMoveKind kind, const fightengine::CharacterRecord& character);

    core::BattleStats battleStats;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameBegin();
    void OnGameEnd(const fightengine::CharacterRecord& winner);
    void OnBlock(const fightengine::CharacterRecord& character);
    void OnHit(const fightengine::CharacterRecord& character);
    void OnMove(const fightengine::CharacterRecord& character);
    static bool IsPlayerOne(const fightengine::CharacterRecord& character) {
        return character.playerNum == 1;
    }

    utility::Connection gameBegin;
    utility::Connection gameEnd;
    utility::Connection block;
    utility::Connection hit;
    utility::Connection move;
};

}  // namespace core
