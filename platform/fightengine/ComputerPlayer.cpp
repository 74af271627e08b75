#include "platform/fightengine/ComputerPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/fightengine/Fighter.h"

namespace fightengine {

namespace {
// How far outside an attack's reach the computer still feels threatened by it.
constexpr float GuardMargin = 0.75f;
// How far away a jump in starts, from the body in front.
constexpr float JumpInLeast = 1.2f;
constexpr float JumpInMost = 3.2f;
// A jumper this close is met with an attack.
constexpr float AntiAirRange = 2.2f;
}  // namespace

void ComputerPlayer::Reset(const AIOptions& value) {
    options = value;
    options.difficulty = std::clamp(options.difficulty, 0.0f, 1.0f);
    options.blockProbability = std::clamp(options.blockProbability, 0.0f, 1.0f);
    intent = Intent::Wait;
    thinkCountdown = 0;
    // A sharp computer guards in a frame or two; a dull one needs most of a jab's start-up.
    reactionFrames = static_cast<int>(std::lround(1.0f + 5.0f * (1.0f - options.difficulty)));
    watchedMove = 0;
    watchedFrames = 0;
    guarding = false;
    punishing = false;
    chainDecidedFor = 0;
    antiAirDecided = false;
    recent = {};
    recentNext = 0;
    repeats = 0;
    wasBlocking = false;
}

bool ComputerPlayer::Chance(utility::Random& random, float base, float perDifficulty) const {
    return random.Value() < std::clamp(base + perDifficulty * options.difficulty, 0.0f, 1.0f);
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

const MoveInfo* ComputerPlayer::QuickestInReach(const Fighter& self) const {
    const Fighter& opponent = *self.Opponent();
    const float gap = self.GapTo(opponent);
    const MoveInfo* quickest = nullptr;
    for (const MovePtr& move : self.Moves())
        if (self.CanStartFresh(*move) && gap <= move->reach &&
            (quickest == nullptr || move->startUpFrames < quickest->startUpFrames))
            quickest = move.get();
    return quickest;
}

InputState ComputerPlayer::Think(const Fighter& self, utility::Random& random) {
    InputState input;
    const Fighter* opponent = self.Opponent();
    if (opponent == nullptr || self.Character().state == CharacterState::KnockedOut) return input;
    const int toward = self.TowardOpponent();
    const float gap = self.GapTo(*opponent);

    // One decision per attack it sees, so guarding does not depend on how long it looks.
    const MoveInfo* threat = opponent->CurrentMove();
    if (threat == nullptr) {
        guarding = false;
    } else if (opponent->MoveSerial() != watchedMove) {
        watchedMove = opponent->MoveSerial();
        watchedFrames = 0;
        // The same move again and again is read: it is guarded and answered more and more often.
        repeats = static_cast<int>(std::count(recent.begin(), recent.end(), threat));
        recent[recentNext] = threat;
        recentNext = (recentNext + 1) % recent.size();
        const float skill = 0.5f + options.difficulty;
        const float chance =
            std::clamp((options.blockProbability + 0.12f * static_cast<float>(repeats)) * skill, 0.0f, 0.95f);
        // A guard under way holds through the rest of a chain.
        const bool inGuard = self.Character().state == CharacterState::Blocking && !self.IsFree();
        guarding = inGuard || random.Value() < chance;
        punishing = Chance(random, 0.2f + 0.1f * static_cast<float>(repeats), 0.7f);
    } else {
        ++watchedFrames;
    }

    // Answer a move that is over but for its recovery, when something quick enough reaches.
    if (threat != nullptr && punishing && self.IsFree() &&
        opponent->MoveFrame() >= threat->startUpFrames + threat->activeFrames) {
        if (const MoveInfo* answer = QuickestInReach(self)) {
            const int left = threat->TotalFrames() - opponent->MoveFrame();
            if (answer->startUpFrames <= left + 1) {
                punishing = false;
                return Press(self, *answer);
            }
        }
    }

    // Out of a guard, the attacker is behind: a quick move in reach comes first.
    const bool blocking = self.Character().state == CharacterState::Blocking && !self.IsFree();
    const bool guardDropped = wasBlocking && !blocking;
    wasBlocking = blocking;
    if (guardDropped && self.IsFree() && Chance(random, 0.2f, 0.7f)) {
        if (const MoveInfo* answer = QuickestInReach(self)) return Press(self, *answer);
        if (self.GapTo(*opponent) <= self.ThrowMove().reach) {
            const auto both = static_cast<std::uint8_t>(InputState::Bit(1) | InputState::Bit(2));
            input.heldButtons = both;
            input.pressedButtons = both;
            return input;
        }
    }
    // An attack still starting up that a quicker move beats.
    if (threat != nullptr && watchedFrames >= reactionFrames && self.IsFree() && repeats > 0 && punishing &&
        opponent->MoveFrame() < threat->startUpFrames) {
        if (const MoveInfo* answer = QuickestInReach(self)) {
            if (answer->startUpFrames < threat->startUpFrames - opponent->MoveFrame()) {
                punishing = false;
                return Press(self, *answer);
            }
        }
    }

    const bool canGuard = self.IsFree() || self.Character().state == CharacterState::Blocking;
    if (guarding && threat != nullptr && threat->blockable && !threat->grab && canGuard &&
        watchedFrames >= reactionFrames &&
        opponent->MoveFrame() < threat->startUpFrames + threat->activeFrames &&
        gap <= threat->reach + GuardMargin) {
        input.horizontal = -toward;
        if (threat->Height() == AttackHeight::Low) input.vertical = -1;
        return input;
    }

    // A jump coming in is met with an attack, once a jump.
    if (opponent->IsGrounded()) {
        antiAirDecided = false;
    } else if (!antiAirDecided && self.IsFree() && gap <= AntiAirRange) {
        antiAirDecided = true;
        if (Chance(random, 0.1f, 0.6f)) {
            const MoveInfo* upward = nullptr;
            for (const MovePtr& move : self.Moves())
                if (move->inputDirection == MoveDirection::Up && self.CanStartFresh(*move))
                    upward = move.get();
            if (upward != nullptr) return Press(self, *upward);
            if (const MoveInfo* quick = QuickestInReach(self)) return Press(self, *quick);
        }
    }

    // In its own jump: one attack once the opponent is in reach.
    if (!self.IsGrounded()) {
        if (self.CurrentMove() != nullptr || self.HasAttackedInThisJump()) return input;
        for (const MovePtr& move : self.AirMoves())
            if (gap <= move->reach && self.HasGaugeFor(*move)) return Press(self, *move);
        return input;
    }

    if (self.CurrentMove() != nullptr) {
        if (self.MoveSerial() == chainDecidedFor) return input;
        int open = 0;
        for (const MovePtr& move : self.Moves())
            if (self.CanChainInto(*move)) ++open;
        if (open == 0) return input;
        chainDecidedFor = self.MoveSerial();
        if (!Chance(random, 0.3f, 0.6f)) return input;
        int pick = random.Next(open);
        for (const MovePtr& move : self.Moves())
            if (self.CanChainInto(*move) && pick-- == 0) return Press(self, *move);
        return input;
    }
    if (!self.IsFree()) return input;

    if (thinkCountdown > 0) {
        --thinkCountdown;
    } else {
        thinkCountdown = ThinkingFrames(random);
        // Body to body against a guard or an idle opponent: now and then a throw.
        if (gap <= self.ThrowMove().reach && opponent->IsGrounded() && opponent->ComboHits() == 0 &&
            Chance(random, 0.04f, 0.12f)) {
            const auto both = static_cast<std::uint8_t>(InputState::Bit(1) | InputState::Bit(2));
            input.heldButtons = both;
            input.pressedButtons = both;
            return input;
        }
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
        if (inRange > 0 && Chance(random, 0.35f, 0.5f)) {
            int pick = random.Next(inRange);
            for (const MovePtr& move : self.Moves())
                if (usable(*move) && gap <= move->reach && pick-- == 0) return Press(self, *move);
        }
        // A repeated attack from afar is jumped over.
        const float jumpChance = 0.08f + (repeats >= 2 && threat == nullptr ? 0.25f : 0.0f);
        if (gap >= JumpInLeast && gap <= JumpInMost && Chance(random, jumpChance, 0.1f)) {
            intent = Intent::JumpIn;
        } else if (gap > longestReach) {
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
        case Intent::JumpIn:
            input.horizontal = toward;
            input.vertical = 1;
            intent = Intent::Wait;
            break;
        case Intent::Wait:
            break;
    }
    return input;
}

}  // namespace fightengine
