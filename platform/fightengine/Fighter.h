#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/fightengine/CharacterRecord.h"
#include "platform/fightengine/ComputerPlayer.h"
#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/InputState.h"
#include "platform/fightengine/MoveInfo.h"

namespace fightengine {

// The control state of one player in a running game: its character record, its opponent, the
// move it is performing and the hits it has taken in the running combo. The match writes it; the
// game and the computer player read it.
class Fighter {
public:
    const CharacterRecord& Character() const { return record; }
    CharacterRecord& Character() { return record; }
    const Fighter* Opponent() const { return opponent; }
    // Hits this fighter has received in the running combo; back to 0 when it recovers.
    int ComboHits() const { return comboHits; }
    bool IsComputer() const { return computer; }
    const ComputerPlayer& Computer() const { return ai; }

    const MoveInfo* CurrentMove() const { return move; }
    int MoveFrame() const { return moveFrame; }
    // Counts the moves started this game, so that a watcher can tell one move from the next.
    std::uint32_t MoveSerial() const { return moveSerial; }
    const std::vector<MovePtr>& Moves() const { return moves; }
    // The attacks of a jump (the slot's airborne moves, else a punch and a kick of the engine's).
    const std::vector<MovePtr>& AirMoves() const { return airMoves; }
    // Started by punch and kick together (the slot's throw, else the engine's).
    const MoveInfo& ThrowMove() const { return *throwMove; }
    bool HoldsDown() const { return holdingDown; }
    bool HasAttackedInThisJump() const { return airAttackUsed; }

    // The rules every input source shares.
    bool IsGrounded() const { return record.height <= 0.0f && verticalSpeed == 0.0f; }
    // On the ground and neither attacking, stunned nor knocked out: it may walk, jump or start a move.
    bool IsFree() const;
    // Down after a knock-down, or just up again: no attack lands.
    bool IsInvulnerable() const { return downFrames > 0 || invulnerableFrames > 0; }
    bool IsKnockedDown() const { return downFrames > 0; }
    bool InActiveFrames() const;
    bool HasGaugeFor(const MoveInfo& candidate) const { return HasGaugeShare(candidate.gaugeCost); }
    bool HasGaugeShare(float share) const;
    // A move without previous moves, started from a free stance.
    bool CanStartFresh(const MoveInfo& candidate) const;
    // The link window of the running move, or of the one just finished while the fighter stands
    // free, is open for the candidate, and the candidate (when it names previous moves) names that
    // move.
    bool CanChainInto(const MoveInfo& candidate) const;
    // The move a chain would continue from: the running one, else the one just finished while its
    // last link window may still be open; nullptr when there is none.
    const MoveInfo* ChainSource() const { return move != nullptr ? move : linkSource; }
    // Space between the two bodies.
    float GapTo(const Fighter& other) const;
    // +1 when the opponent stands toward the right boundary.
    int TowardOpponent() const;

private:
    friend class Match;

    CharacterRecord record;
    CharacterPhysics physics;
    std::vector<MovePtr> moves;  // the slot's standing attack moves without the empty entries
    std::vector<MovePtr> airMoves;
    MovePtr throwMove;
    MovePtr intro;
    Fighter* opponent = nullptr;
    bool computer = false;
    ComputerPlayer ai;

    const MoveInfo* move = nullptr;  // kept alive by moves
    int moveFrame = 0;
    const MoveInfo* linkSource = nullptr;  // the last move started, until its link windows are past
    int linkFrame = 0;                     // frames since linkSource started
    bool moveHasHit = false;
    std::uint32_t moveSerial = 0;
    int hitStun = 0;
    int blockStun = 0;
    int downFrames = 0;          // knocked down: on the ground, then getting up
    int invulnerableFrames = 0;  // just up again: free, but no attack lands yet
    int comboHits = 0;
    int guardHits = 0;       // hits blocked in the running guard
    float pushSpeed = 0.0f;  // knock-back, slowed by the stage's friction
    float airSpeed = 0.0f;   // sideways speed of a jump
    float verticalSpeed = 0.0f;
    bool holdingBack = false;
    bool holdingDown = false;
    bool airAttackUsed = false;
    std::optional<BasicMoveKind> basicMove;  // empty while attacking, so the next stance is reported

    InputState previousInput;
    int bufferedButton = 0;  // a press waiting for the fighter to be able to act on it
    MoveDirection bufferedDirection = MoveDirection::None;
    int bufferFrames = 0;
    bool bufferedThrow = false;
};

}  // namespace fightengine
