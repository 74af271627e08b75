/*
 * Builds the engine, hub objects, heroes and stage that the launch reads, and steps the engine
 * frame by frame. Free functions make moves, clips and heroes whose names derive from a given
 * prefix, so a name in a failed check tells where the value came from. LaunchScene joins them: its
 * constructor fills the config and the hub, Prepare and the setters choose what the launch will
 * read, and StartScene creates the fight and runs its first frames. The choices must be made
 * before StartScene, as those frames already do the launch.
 */
#pragma once

// A fight scene for the launcher suites: the game's hub with a small catalogue, a prepared fight
// written straight into the fight manager, and the fight engine's fight with our screens in its
// slots.

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/CharacterSet.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/StageDefinition.h"
#include "core/fight/FightManager.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryModeManager.h"
#include "fight/launch/CustomCharacterSelectionScreen.h"
#include "fight/launch/CustomMainMenuScreen.h"
#include "fight/launch/SceneLighting.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace launchtest {

// Carries no tag unless one is passed, so SetCharacter keeps such a move when it finds it already
// in a slot.
inline fightengine::MovePtr Move(const std::string& name, const std::string& description = {}) {
    auto move = std::make_shared<fightengine::MoveInfo>();
    move->moveName = name;
    move->description = description;
    return move;
}

// A move-set asset (regular moves or a combo chain) of plain moves with these names.
template <class Set>
std::shared_ptr<Set> MoveSet(const std::vector<std::string>& names) {
    auto set = std::make_shared<Set>();
    // The order of names becomes the order of moves, which matters because the suites compare
    // whole lists in order.
    for (const std::string& name : names) set->moveSequence.Add(Move(name));
    return set;
}

inline std::shared_ptr<core::GameCharacterRegularMoveSet> RegularMoves(
    const std::vector<std::string>& names) {
    return MoveSet<core::GameCharacterRegularMoveSet>(names);
}

inline std::shared_ptr<core::GameCharacterComboSet> ComboMoves(const std::vector<std::string>& names) {
    return MoveSet<core::GameCharacterComboSet>(names);
}

// The suffix tells the clips apart: the prefix Aren gives ArenIdle, ArenIdle2, ArenJump, ArenWalk
// and ArenCrouch, and Default gives the catalogue's own.
inline std::shared_ptr<core::GameCharacterAnimations> Clips(const std::string& prefix) {
    auto clips = std::make_shared<core::GameCharacterAnimations>();
    clips->mainIdle = engine::AnimationClip(prefix + "Idle");
    clips->secondaryIdle = engine::AnimationClip(prefix + "Idle2");
    clips->jumping = engine::AnimationClip(prefix + "Jump");
    clips->moveForward = engine::AnimationClip(prefix + "Walk");
    clips->crouching = engine::AnimationClip(prefix + "Crouch");
    return clips;
}

// A hero with every move set of its own: two regular moves, a punch and a kick chain, and the
// three signature moves.
inline core::GameCharacter FullHero(int identifier, const std::string& name) {
    core::GameCharacter hero;
    hero.SetIdentifier(identifier);
    hero.SetName(name);
    hero.SetPortrait(engine::Sprite::Named(name + "Portrait"));
    auto definition = std::make_shared<core::CharacterDefinition>();
    definition->characterTemplate = engine::ObjectTemplate("Characters/" + name);
    definition->avatar = engine::Avatar("Avatars/" + name);
    hero.SetCharacterDefinition(definition);
    hero.SetAnimations(Clips(name));
    hero.SetRegularMoveSet(RegularMoves({name + "Jab", name + "Kick"}));
    hero.SetPunchingComboSet(ComboMoves({name + "Punch1", name + "Punch2"}));
    hero.SetKickingComboSet(ComboMoves({name + "Kick1", name + "Kick2"}));
    // Only special and ultimate join the attack moves; intro becomes the move set's cinematic
    // intro.
    auto signature = std::make_shared<core::GameCharacterSignatureMoves>();
    signature->intro = Move(name + "Intro");
    signature->special = Move(name + "Special");
    signature->ultimate = Move(name + "Ultimate");
    hero.SetSignatureMoves(signature);
    return hero;
}

// A hero with a definition and nothing else: the catalogue's defaults stand in.
inline core::GameCharacter BareHero(int identifier, const std::string& name) {
    core::GameCharacter hero;
    hero.SetIdentifier(identifier);
    hero.SetName(name);
    hero.SetCharacterDefinition(std::make_shared<core::CharacterDefinition>());
    return hero;
}

// A null entry gets a placeholder name, so it shows up in a failed comparison and is not followed
// as a pointer.
inline std::vector<std::string> MoveNames(const std::vector<fightengine::MovePtr>& moves) {
    std::vector<std::string> names;
    for (const fightengine::MovePtr& move : moves) names.push_back(move ? move->moveName : "<none>");
    return names;
}

// Holds what the launch works on for the length of one test. Member order matters: log comes
// before engine, so it is built first and destroyed last and covers the engine's whole life. The
// raw pointers do not own what they point at, and chapter and fightRoot stay null until SetChapter
// and StartScene fill them.
class LaunchScene {
public:
    LaunchScene() {
        Config().screens.mainMenuScreen.Use<fight::CustomMainMenuScreen>();
        Config().screens.characterSelectionScreen.Use<fight::CustomCharacterSelectionScreen>();
        // A game ends only when a test ends it; no waits inside it.
        Config().roundOptions.roundTime = 0.0f;
        Config().roundOptions.delayBeforeFight = 0.0f;

        engine::GameObject& hubObject = engine.CreateGameObject("GameManager");
        hub = &hubObject.AddComponent<core::GameManager>();
        characters = &hubObject.AddComponent<core::CharacterManager>();
        auto set = std::make_shared<core::CharacterSet>();
        // Used for heroes without animations or regular moves of their own; combos and signature
        // moves get no default here.
        set->defaultAnimations = Clips("Default");
        set->defaultRegularMoveSet = RegularMoves({"DefaultJab", "DefaultKick"});
        characters->SetCharacterSet(set);
        fightManager = &hubObject.AddChild("FightManager").AddComponent<core::FightManager>();
        story = &hubObject.AddChild("StoryModeManager").AddComponent<core::StoryModeManager>();

        stage = std::make_shared<core::StageDefinition>();
        stage->stageTemplate = engine::ObjectTemplate("Stages/Harbour");
        stage->screenshot.name = "HarbourShot";
        stage->music = engine::AudioClip("HarbourTheme");
        // These values are exact in binary, so tests can compare the floats with plain equality.
        stage->leftBoundary = -21.5f;
        stage->rightBoundary = 19.0f;
        stage->groundFriction = 64.0f;
        stage->skybox = engine::Material("HarbourSky");
        stage->ambientLightColor = engine::Color(0.25f, 0.5f, 0.75f, 1.0f);
    }
    // A copy's pointers would still lead into the first scene's engine and heroes.
    LaunchScene(const LaunchScene&) = delete;
    LaunchScene& operator=(const LaunchScene&) = delete;

    fightengine::GlobalConfig& Config() { return engine.Service<fightengine::FightEngine>().config; }

    // Stores addresses, not copies, so both heroes must outlive the frames that follow. Without
    // this call the launch logs an error and starts nothing.
    void Prepare(core::GameCharacter& player, core::GameCharacter& foe) {
        fightManager->playerGameCharacter = &player;
        fightManager->foeGameCharacter = &foe;
        fightManager->stageDefinition = stage;
    }
    // Aren against Brisa, each with every move set of their own.
    void PrepareDuel() { Prepare(aren, brisa); }
    void SetLevels(int playerLevel, int foeLevel) {
        fightManager->SetPlayerCustomLevel(playerLevel);
        fightManager->SetFoeCustomLevel(foeLevel);
    }
    // Makes a new chapter object on each call and points the story at it. Chapter 1 cuts the foe's
    // life, and only in story mode.
    void SetChapter(int identifier) {
        chapter = &engine.CreateGameObject("Chapter").AddComponent<core::StoryChapter>();
        chapter->identifier = identifier;
        story->currentStoryChapterTemplate = chapter;
    }

    // Loads the fight as the scene would and lets the launch run its frames.
    fightengine::FightRoot& StartScene(core::PlayMode mode) {
        // Set before any frame runs, since rounds, control and life all depend on the mode.
        hub->gameMode = mode;
        fightRoot = &engine.CreateGameObject("FightEngine").AddComponent<fightengine::FightRoot>();
        // The launch needs three frames: one to show the main menu, one to configure, one to
        // start. The fourth is spare, and an online game may still be connecting after it.
        Frames(4);
        return *fightRoot;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    core::GameManager* hub = nullptr;
    core::CharacterManager* characters = nullptr;
    core::FightManager* fightManager = nullptr;
    core::StoryModeManager* story = nullptr;
    core::StoryChapter* chapter = nullptr;
    std::shared_ptr<core::StageDefinition> stage;
    fightengine::FightRoot* fightRoot = nullptr;
    core::GameCharacter aren = FullHero(1, "Aren");
    core::GameCharacter brisa = FullHero(2, "Brisa");
};

}  // namespace launchtest
