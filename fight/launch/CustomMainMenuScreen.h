#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/resources/NamedHandle.h"
#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/Screen.h"

namespace core {
class GameManager;
class GameCharacter;
class StageDefinition;
}  // namespace core

namespace fightengine {
class FightRoot;
}  // namespace fightengine

namespace fight {

// The fight engine's main menu in the fight scene. It shows no menu: it copies the fight that the
// fight manager has prepared into the engine's configuration and starts it. The engine shows it
// when the scene starts and, in practice, again after every game, so each showing relaunches the
// same fight.
class CustomMainMenuScreen : public fightengine::MainMenuScreen {
public:
    static constexpr int OnlineLifePoints = 1000;

    engine::AudioClip selectSound;
    engine::AudioClip cancelSound;
    engine::AudioClip moveCursorSound;
    // Set at the start of every launch.
    fightengine::GlobalConfig* globalInfo = nullptr;

    engine::Routine StartLaunchingFight();

    // Moves that an earlier launch appended (they carry the move tag) are dropped first, so the
    // slot's attack list does not grow from launch to launch.
    void SetCharacter(fightengine::CharacterSlot& baseCharacter, const core::GameCharacter& gameCharacter);
    void SetStage(fightengine::StageSlot& baseStage, const core::StageDefinition& stageDefinition);
    // The side whose opponent is weaker gets more life.
    static int GetHealth(int levelOfCharacterToSet, int opponentLevel);

protected:
    // The host hosts the engine's network game; the client joins the host's address.
    void LaunchNetworkGame(core::GameManager& hub, fightengine::FightRoot& fightRoot);
    void OnShow() override;
    void DoFixedUpdate() override;
};

}  // namespace fight
