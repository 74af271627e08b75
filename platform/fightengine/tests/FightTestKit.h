/*
 * Builds the moves, characters and match setups that the engine's tests share, and can step a
 * match to its end. A test makes a Moves, tunes it if needed and hands it to MakeSetup, which
 * gives both players lists pointing at the same move objects, so an edit to one move reaches both
 * lists. The setup then goes to Match::Start, after which the test steps the match itself or calls
 * RunToEnd.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/Match.h"
#include "platform/fightengine/MoveInfo.h"

namespace fightengine::testkit {

inline MovePtr MakeMove(std::string name, int button, int startUp, int active, int recovery, float damage,
                        float reach) {
    auto move = std::make_shared<MoveInfo>();
    move->moveName = std::move(name);
    move->inputButton = button;
    move->startUpFrames = startUp;
    move->activeFrames = active;
    move->recoveryFrames = recovery;
    move->damage = damage;
    move->reach = reach;
    return move;
}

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

    // Each step of the punch chain is written at both ends: the jab's frameLinks name the cross,
    // and the cross's previousMoves name the jab.
    Moves() {
        jab->frameLinks.push_back(FrameLink{6, 12, {cross}});
        cross->previousMoves = {jab};
        cross->frameLinks.push_back(FrameLink{6, 12, {hook}});
        hook->previousMoves = {cross};
        // Shares button 2 with the kick, so the direction tells the two apart.
        sweep->inputDirection = MoveDirection::Down;
        special->gaugeCost = 0.5f;
        ultimate->gaugeCost = 1.0f;
        ultimate->blockable = false;
    }
    std::vector<MovePtr> All() const { return {jab, cross, hook, kick, sweep, special, ultimate}; }
};

inline CharacterSlot MakeCharacter(const std::string& name, float life, const Moves& moves) {
    CharacterSlot slot;
    slot.characterName = name;
    slot.smallPortrait = name + "-small";
    slot.largePortrait = name + "-large";
    slot.lifePoints = life;
    // front() relies on a default-built CharacterSlot already holding one entry in moves.
    slot.moves.front().attackMoves = moves.All();
    slot.moves.front().attackMoves.push_back(nullptr);  // editor lists may hold empty entries
    return slot;
}

inline MatchSetup MakeSetup(const Moves& moves, float life1 = 800.0f, float life2 = 800.0f) {
    MatchSetup setup;
    setup.player1 = MakeCharacter("Aren", life1, moves);
    setup.player2 = MakeCharacter("Brisa", life2, moves);
    setup.player1Computer = false;
    setup.player2Computer = false;
    // Zero delays let a test count steps without allowing for waiting time.
    setup.roundOptions.delayBeforeFight = 0.0f;
    setup.roundOptions.delayBetweenRounds = 0.0f;
    setup.roundOptions.delayAfterGame = 0.0f;
    return setup;
}

// Steps until the game is over or the limit is reached; the steps taken.
inline int RunToEnd(Match& match, int limit = 60 * 60 * 20) {
    int steps = 0;
    while (match.IsRunning() && steps < limit) {
        match.Step();
        ++steps;
    }
    return steps;
}

}  // namespace fightengine::testkit
