#pragma once

#include <cstdint>

namespace core {

// What happened in one fight, as the end-of-fight dialogs show it. "Self" is the engine's player 1.
struct BattleStats {
    bool playerWon = false;
    // Counted only by the basic-move handler, which the game does not attach.
    std::int32_t crouchCount = 0;
    std::int32_t jumpCount = 0;
    std::int32_t successfulBlocks = 0;
    std::int32_t selfMoveExecutionCount = 0;
    std::int32_t foeMoveExecutionCount = 0;
    std::int32_t selfSuccessfulHits = 0;
    std::int32_t foeSuccessfulHits = 0;
    std::int32_t maximumCombo = 0;

    // Hits per move performed; 0 for a fighter that performed none.
    float SelfHitRatio() const { return HitRatio(selfSuccessfulHits, selfMoveExecutionCount); }
    float FoeHitRatio() const { return HitRatio(foeSuccessfulHits, foeMoveExecutionCount); }

    friend bool operator==(const BattleStats&, const BattleStats&) = default;

private:
    static float HitRatio(std::int32_t hits, std::int32_t moves) {
        return moves <= 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(moves);
    }
};

}  // namespace core
