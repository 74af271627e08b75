#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Transform.h"

namespace fightengine {

enum class CharacterState {
    Idle = 0,
    Walking = 1,
    Crouching = 2,
    Jumping = 3,
    Attacking = 4,
    Blocking = 5,
    HitStun = 6,
    KnockedOut = 7,
};

// The basic moves a fighter goes into between attacks, as the basic-move event names them.
enum class BasicMoveKind {
    Idle = 0,
    MoveForward = 1,
    MoveBack = 2,
    JumpStraight = 3,
    JumpForward = 4,
    JumpBack = 5,
    Crouching = 6,
    Blocking = 7,
    GetHit = 8,
    KnockedOut = 9,
};

enum class BodyPart { Head = 0, Body = 1, Legs = 2 };

// Where a hit or a block landed, and, for a fighter's own hit boxes, the scene node of that part
// of its body (empty in the reports of hits).
struct HitBox {
    BodyPart bodyPart = BodyPart::Body;
    engine::Ref<engine::Transform> position;
};

// A fighter of the running game, as the game reads it. It is made from a character slot when a
// game starts and stays readable after the game ends, until the next game starts.
// The game may write currentLifePoints and currentGaugePoints: a life of 0 or less is a knock-out
// at the next step, and the gauge is kept between 0 and its maximum. The engine overwrites
// position, height, facing and state every step.
struct CharacterRecord {
    int playerNum = 0;  // 1 or 2
    std::string characterName;
    std::string smallPortrait;
    std::string largePortrait;
    float lifePoints = 1000.0f;
    float currentLifePoints = 1000.0f;
    float currentGaugePoints = 0.0f;
    float maxGaugePoints = 100.0f;
    float position = 0.0f;  // along the stage
    float height = 0.0f;    // above the ground, while jumping
    int facing = 1;         // +1 looks toward the right boundary, -1 toward the left
    CharacterState state = CharacterState::Idle;
};

std::string_view ToString(CharacterState state);
std::string_view ToString(BasicMoveKind kind);

}  // namespace fightengine
