#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/InputState.h"
#include "utility/Random.h"

namespace fightengine {

class Fighter;
class MoveInfo;

// The computer player: walks into range, picks one of the moves it may start with the fight's
// generator, guards high or low against some of the attacks it sees coming, punishes what it
// blocked or saw miss, throws a guard, jumps in, meets a jump with an attack and chains moves
// where a link window allows. The difficulty sets how soon it reacts and how often it guards,
// chains and punishes. Every draw comes from the fight's one generator, so a seed replays the
// fight.
class ComputerPlayer {
public:
    void Reset(const AIOptions& options);
    InputState Think(const Fighter& self, utility::Random& random);
    const AIOptions& Options() const { return options; }

private:
    enum class Intent { Wait, Approach, Retreat, JumpIn };

    InputState Press(const Fighter& self, const MoveInfo& move) const;
    int ThinkingFrames(utility::Random& random) const;
    // The quickest move it may start now that reaches the opponent; nullptr when none does.
    const MoveInfo* QuickestInReach(const Fighter& self) const;
    bool Chance(utility::Random& random, float base, float perDifficulty) const;

    AIOptions options;
    Intent intent = Intent::Wait;
    int thinkCountdown = 0;
    int reactionFrames = 0;         // steps between seeing an attack and guarding it
    std::uint32_t watchedMove = 0;  // the opponent's move serial we decided on
    int watchedFrames = 0;          // steps we have watched it
    bool guarding = false;
    bool punishing = false;  // decided to answer the watched move once it is safe to
    std::uint32_t chainDecidedFor = 0;
    std::array<const MoveInfo*, 4> recent{};  // the opponent's last moves, to notice a pattern
    std::size_t recentNext = 0;
    int repeats = 0;  // how often the opponent's move under way is among its last ones
    bool wasBlocking = false;
    bool antiAirDecided = false;
};

}  // namespace fightengine
