/*
 * Supplies ready-made moves, fighters and match setups, and a loop that plays a match out. Moves
 * creates the moves and its constructor links them; MakeCharacter puts them in a slot, and
 * MakeSetup pairs two such slots with the same moves, no computer player and no delays.
 */
#include "testsupport/fightengine/FightTestKit.h"

#include <memory>
#include <utility>

namespace fightengine::testkit {

MovePtr MakeMove(std::string name, int button, int startUp, int active, int recovery, float damage,
                 float reach) {
    return MoveInfo::Make(std::move(name), button, startUp, active, recovery, damage, reach);
}

Moves::Moves() {
    // The chain is tied from both ends: jab links forward to cross and cross names jab as its
    // predecessor, then cross and hook likewise.
    jab->frameLinks.push_back(FrameLink{6, 12, {cross}});
    cross->previousMoves = {jab};
    cross->frameLinks.push_back(FrameLink{6, 12, {hook}});
    hook->previousMoves = {cross};
    // Kick and sweep share button 2, so the direction tells them apart.
    sweep->inputDirection = MoveDirection::Down;
    special->gaugeCost = 0.5f;
    ultimate->gaugeCost = 1.0f;
    ultimate->blockable = false;
}

CharacterSlot MakeCharacter(const std::string& name, float life, const Moves& moves) {
    CharacterSlot slot;
    slot.characterName = name;
    slot.smallPortrait = name + "-small";
    slot.largePortrait = name + "-large";
    slot.lifePoints = life;
    slot.moves.front().attackMoves = moves.All();
    slot.moves.front().attackMoves.push_back(nullptr);  // editor lists may hold empty entries
    return slot;
}

MatchSetup MakeSetup(const Moves& moves, float life1, float life2) {
    MatchSetup setup;
    setup.player1 = MakeCharacter("Aren", life1, moves);
    setup.player2 = MakeCharacter("Brisa", life2, moves);
    setup.player1Computer = false;
    setup.player2Computer = false;
    setup.roundOptions.delayBeforeFight = 0.0f;
    setup.roundOptions.delayBetweenRounds = 0.0f;
    setup.roundOptions.delayAfterGame = 0.0f;
    return setup;
}

// A match that is not running gives 0. A result equal to the limit, 72000 by default, does not
// prove the game ended, so check IsRunning.
int RunToEnd(Match& match, int limit) {
    int steps = 0;
    while (match.IsRunning() && steps < limit) {
        match.Step();
        ++steps;
    }
    return steps;
}

}  // namespace fightengine::testkit
