/*
 * Answers, without changing any state, whether a fighter may act, attack or chain, and where its
 * opponent stands. Fresh starts and chains both end in the gauge check, but a chain may also
 * interrupt a running move. Match writes the fields read here.
 */
#include "platform/fightengine/Fighter.h"

#include <cmath>

namespace fightengine {

namespace {
// Gauge values come from float sums of shares; half a gauge must buy a special.
constexpr float GaugeTolerance = 0.001f;
}  // namespace

bool Fighter::IsFree() const {
    return record.state != CharacterState::KnockedOut && move == nullptr && hitStun == 0 && blockStun == 0 &&
           downFrames == 0 && IsGrounded();
}

bool Fighter::InActiveFrames() const {
    // The end is exclusive: with 5 start-up and 3 active frames, frames 5, 6 and 7 count.
    return move != nullptr && moveFrame >= move->startUpFrames &&
           moveFrame < move->startUpFrames + move->activeFrames;
}

bool Fighter::HasGaugeShare(float share) const {
    if (share <= 0.0f) return true;
    // The share is of the maximum: 0.5 of 100 passes at 49.9995.
    return record.currentGaugePoints + GaugeTolerance >= share * record.maxGaugePoints;
}

bool Fighter::CanStartFresh(const MoveInfo& candidate) const {
    return IsFree() && !candidate.RequiresPrevious() && HasGaugeFor(candidate);
}

bool Fighter::CanChainInto(const MoveInfo& candidate) const {
    if (hitStun > 0 || record.state == CharacterState::KnockedOut) return false;
    const MoveInfo* source = move;
    int sourceFrame = moveFrame;
    // With no move running, the last one can still link, timed by frames since it started.
    if (source == nullptr) {
        if (!IsFree()) return false;
        source = linkSource;
        sourceFrame = linkFrame;
    }
    if (source == nullptr || !source->LinksTo(candidate, sourceFrame)) return false;
    if (candidate.RequiresPrevious() && !candidate.IsPreviousMove(*source)) return false;
    return HasGaugeFor(candidate);
}

float Fighter::GapTo(const Fighter& other) const {
    // Centres 3 apart with widths of 1 leave 2; overlapping bodies give a negative gap.
    return std::fabs(record.position - other.record.position) -
           (physics.bodyWidth + other.physics.bodyWidth) * 0.5f;
}

int Fighter::TowardOpponent() const {
    if (opponent == nullptr) return record.facing;
    if (opponent->record.position > record.position) return 1;
    if (opponent->record.position < record.position) return -1;
    return record.facing;
}

}  // namespace fightengine
