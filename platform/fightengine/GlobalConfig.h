#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/fightengine/MoveInfo.h"
#include "platform/fightengine/ScreenSlot.h"

namespace fightengine {

class MainMenuScreen;
class CharacterSelectionScreen;
class BattleGUI;
class PauseScreen;
class ConnectionLostScreen;
class AfterBattleScreen;

// One animation of a basic move: the clip it plays and, where the move has one, its alternate.
struct BasicMoveClips {
    std::string clip1;
    std::string clip2;
};

struct BasicMoves {
    BasicMoveClips idle;
    BasicMoveClips moveForward;
    BasicMoveClips moveBack;
    BasicMoveClips jumpStraight;
    BasicMoveClips jumpForward;
    BasicMoveClips jumpBack;
    BasicMoveClips crouching;
    BasicMoveClips blocking;
    BasicMoveClips getHit;
    BasicMoveClips knockedOut;
};

struct MoveSet {
    BasicMoves basicMoves;
    MovePtr cinematicIntro;
    // May hold empty entries (editor lists do); the fight skips them.
    std::vector<MovePtr> attackMoves;
};

// How a character moves, in stage units and seconds.
struct CharacterPhysics {
    float walkSpeed = 3.0f;
    float walkBackSpeed = 2.4f;
    float jumpSpeed = 9.0f;
    float bodyWidth = 1.0f;  // two fighters never stand closer than this, centre to centre
};

struct CharacterSlot {
    std::string characterName;
    std::string characterTemplate;
    std::string avatar;
    std::string smallPortrait;
    std::string largePortrait;
    float lifePoints = 1000.0f;
    float maxGaugePoints = 100.0f;
    CharacterPhysics physics;
    // The fight uses the first set; a slot without one fights with no attacks.
    std::vector<MoveSet> moves = std::vector<MoveSet>(1);
};

struct StageSlot {
    std::string stageName;
    std::string stageTemplate;
    std::string screenshot;
    std::string music;
    float leftBoundary = -8.0f;
    float rightBoundary = 8.0f;
    float groundFriction = 20.0f;  // how fast a pushed fighter slows down, in units per second squared
};

struct RoundOptions {
    int totalRounds = 3;
    float roundTime = 99.0f;          // seconds; 0 or less: no time limit
    float delayBeforeFight = 1.0f;    // from a round's start until the fighters may act
    float delayBetweenRounds = 2.0f;  // from a round's end until the next one starts
    float delayAfterGame = 2.0f;      // from the game's end until the next screen shows
};

enum class GameMode { VersusMode = 0, TrainingRoom = 1, NetworkGame = 2 };

struct AIOptions {
    float difficulty = 0.5f;        // 0 to 1: reaction, aggression and how often it chains
    float blockProbability = 0.5f;  // chance to guard against an attack it sees coming, at difficulty 0.5
};

// Texts the engine sends to the battle display; it fills the tokens in.
struct AlertTexts {
    std::string round = "Round %round%";
    std::string finalRound = "Final Round";
    std::string combo = "%combo% Hit Combo";
};

struct ScreenSlots {
    ScreenSlots();  // every slot holds the engine's own class

    ScreenSlot<MainMenuScreen> mainMenuScreen;
    ScreenSlot<CharacterSelectionScreen> characterSelectionScreen;
    ScreenSlot<BattleGUI> battleGUI;
    ScreenSlot<PauseScreen> pauseScreen;
    ScreenSlot<ConnectionLostScreen> connectionLostScreen;
    ScreenSlot<AfterBattleScreen> versusModeAfterBattleScreen;
};

// The engine's configuration. It lives for the whole run; the game writes into its slots before
// every launch and the fight copies what it needs when a game starts.
struct GlobalConfig {
    std::vector<CharacterSlot> characters = std::vector<CharacterSlot>(2);
    std::vector<StageSlot> stages = std::vector<StageSlot>(1);
    RoundOptions roundOptions;
    GameMode gameMode = GameMode::VersusMode;
    bool hasGauge = true;
    ScreenSlots screens;
    AlertTexts alertTexts;
    AIOptions aiOptions;
    // The seed of every game; empty: each game draws its own from the game's random generator, so
    // that every fight differs and a run seeded from outside replays all of them.
    std::optional<std::uint32_t> seed;
};

}  // namespace fightengine
