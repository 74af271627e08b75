#pragma once

#include <string>
#include <vector>

#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/Match.h"
#include "platform/fightengine/MoveInfo.h"

// Fighters and matches for the fight engine's suites, the fight statistics' suite and the fight
// benchmarks.
namespace fightengine::testkit {

MovePtr MakeMove(std::string name, int button, int startUp, int active, int recovery, float damage,
                 float reach);

// A small fighter: a three-hit punch chain on button 1, two kicks on button 2, a special on
// button 3 (half the gauge) and an ultimate on button 4 (all of it).
struct Moves {
    MovePtr jab = MakeMove("Jab", 1, 5, 3, 10, 40.0f, 1.0f);
    MovePtr cross = MakeMove("Cross", 1, 5, 3, 12, 50.0f, 1.1f);
    MovePtr hook = MakeMove("Hook", 1, 6, 3, 14, 70.0f, 1.1f);
    MovePtr kick = MakeMove("Kick", 2, 8, 4, 14, 60.0f, 1.5f);
    MovePtr sweep = MakeMove("Sweep", 2, 7, 4, 16, 45.0f, 1.4f);
    MovePtr special = MakeMove("Special", 3, 10, 4, 18, 120.0f, 2.0f);
    MovePtr ultimate = MakeMove("Ultimate", 4, 12, 6, 24, 250.0f, 2.5f);

    Moves();
    std::vector<MovePtr> All() const { return {jab, cross, hook, kick, sweep, special, ultimate}; }
};

CharacterSlot MakeCharacter(const std::string& name, float life, const Moves& moves);

MatchSetup MakeSetup(const Moves& moves, float life1 = 800.0f, float life2 = 800.0f);

// Steps until the game is over or the limit is reached; the steps taken.
int RunToEnd(Match& match, int limit = 60 * 60 * 20);

}  // namespace fightengine::testkit
