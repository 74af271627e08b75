#pragma once

#include <cstdint>

#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/InputState.h"
#include "utility/Random.h"

namespace fightengine {

class Fighter;

// The computer player: walks into range, picks one of the moves it may start with the fight's
// generator, guards against some of the attacks it sees coming and chains moves where a link
// window allows. Every draw comes from the fight's one generator, so a seed replays the fight.
class ComputerPlayer {
public:
    void Reset(const AIOptions& options);
    InputState Think(const Fighter& self, utility::Random& random);

private:
    enum class Intent { Wait, Approach, Retreat };

    InputState Press(const Fighter& self, const MoveInfo& move) const;
    int ThinkingFrames(utility::Random& random) const;

    AIOptions options;
    Intent intent = Intent::Wait;
    int thinkCountdown = 0;
    std::uint32_t watchedMove = 0;  // the opponent's move serial we decided on
    bool guarding = false;
    std::uint32_t chainDecidedFor = 0;
};

}  // namespace fightengine
