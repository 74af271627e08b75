#include "platform/fightengine/ComputerPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/fightengine/Fighter.h"

namespace fightengine {

namespace {
// How far outside an attack's reach the computer still feels threatened by it.
constexpr float GuardMargin = 0.75f;
}  // namespace

void ComputerPlayer::Reset(const AIOptions& value) {
    options = value;
    options.difficulty = std::clamp(options.difficulty, 0.0f, 1.0f);
    options.blockProbability = std::clamp(options.blockProbability, 0.0f, 1.0f);
    intent = Intent::Wait;
    thinkCountdown = 0;
    watchedMove = 0;
    guarding = false;
    chainDecidedFor = 0;
}

InputState ComputerPlayer::Press(const Fighter& self, const MoveInfo& move) const {
    InputState input;
    input.pressedButtons = InputState::Bit(move.inputButton);
    const int toward = self.TowardOpponent();
    switch (move.inputDirection) {
        case MoveDirection::Forward:
            input.horizontal = toward;
            break;
        case MoveDirection::Back:
            input.horizontal = -toward;
            break;
        case MoveDirection::Down:
            input.vertical = -1;
            break;
        case MoveDirection::Up:
            input.vertical = 1;
            break;
        case MoveDirection::None:
            break;
    }
    return input;
}

int ComputerPlayer::ThinkingFrames(utility::Random& random) const {
    // A sharper computer reconsiders sooner.
    const int base = static_cast<int>(std::lround(4.0f + 14.0f * (1.0f - options.difficulty)));
    return base + random.Next(base + 1);
}

InputState ComputerPlayer::Think(const Fighter& self, utility::Random& random) {
    InputState input;
    const Fighter* opponent = self.Opponent();
    if (opponent == nullptr || self.Character().state == CharacterState::KnockedOut) return input;
    const int toward = self.TowardOpponent();
    const float gap = self.GapTo(*opponent);
    const float difficulty = options.difficulty;

    // One decision per attack it sees, so guarding does not depend on how long it looks.
    const MoveInfo* threat = opponent->CurrentMove();
    if (threat == nullptr) {
        guarding = false;
    } else if (opponent->MoveSerial() != watchedMove) {
        watchedMove = opponent->MoveSerial();
        const float chance = std::clamp(options.blockProbability * (0.5f + difficulty), 0.0f, 1.0f);
        guarding = random.Value() < chance;
    }
    const bool canGuard = self.IsFree() || self.Character().state == CharacterState::Blocking;
    if (guarding && threat != nullptr && threat->blockable && canGuard &&
        opponent->MoveFrame() < threat->startUpFrames + threat->activeFrames &&
        gap <= threat->reach + GuardMargin) {
        input.horizontal = -toward;
        return input;
    }

    if (self.CurrentMove() != nullptr) {
        if (self.MoveSerial() == chainDecidedFor) return input;
        int open = 0;
        for (const MovePtr& move : self.Moves())
            if (self.CanChainInto(*move)) ++open;
        if (open == 0) return input;
        chainDecidedFor = self.MoveSerial();
        if (random.Value() >= 0.3f + 0.6f * difficulty) return input;
        int pick = random.Next(open);
        for (const MovePtr& move : self.Moves())
            if (self.CanChainInto(*move) && pick-- == 0) return Press(self, *move);
        return input;
    }
    if (!self.IsFree()) return input;

    if (thinkCountdown > 0) {
        --thinkCountdown;
    } else {
        // Mostly it saves its gauge for the dearest move rather than spending it on a cheaper one.
        float dearest = 0.0f;
        bool cheaperAffordable = false;
        for (const MovePtr& move : self.Moves()) dearest = std::max(dearest, move->gaugeCost);
        for (const MovePtr& move : self.Moves())
            if (move->gaugeCost > 0.0f && move->gaugeCost < dearest && self.HasGaugeFor(*move))
                cheaperAffordable = true;
        const bool saving = cheaperAffordable && !self.HasGaugeShare(dearest) && random.Value() >= 0.3f;
        const auto usable = [&](const MoveInfo& move) {
            return self.CanStartFresh(move) && !(saving && move.gaugeCost > 0.0f && move.gaugeCost < dearest);
        };
        int inRange = 0;
        float longestReach = -1.0f;
        for (const MovePtr& move : self.Moves()) {
            if (!usable(*move)) continue;
            longestReach = std::max(longestReach, move->reach);
            if (gap <= move->reach) ++inRange;
        }
        thinkCountdown = ThinkingFrames(random);
        if (inRange > 0 && random.Value() < 0.35f + 0.5f * difficulty) {
            int pick = random.Next(inRange);
            for (const MovePtr& move : self.Moves())
                if (usable(*move) && gap <= move->reach && pick-- == 0) return Press(self, *move);
        }
        if (gap > longestReach) {
            intent = Intent::Approach;
        } else {
            const float roll = random.Value();
            intent = roll < 0.5f ? Intent::Wait : roll < 0.75f ? Intent::Retreat : Intent::Approach;
        }
    }
    switch (intent) {
        case Intent::Approach:
            input.horizontal = toward;
            break;
        case Intent::Retreat:
            input.horizontal = -toward;
            break;
        case Intent::Wait:
            break;
    }
    return input;
}

}  // namespace fightengine
