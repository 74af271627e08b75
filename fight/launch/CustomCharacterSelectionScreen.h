#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/resources/NamedHandle.h"
#include "platform/fightengine/Screen.h"

namespace fight {

// The fight engine's character selection in the fight scene. The game's flows never go there;
// when the engine shows it, it starts a fight between two human players with the configuration as
// it stands.
class CustomCharacterSelectionScreen : public fightengine::CharacterSelectionScreen {
public:
    engine::AudioClip moveCursorSound;
    // Our engine's selection screen has no sounds of its own, so they are kept here.
    engine::AudioClip selectSound;
    engine::AudioClip cancelSound;

    engine::Routine StartLaunchingMultiplayerFight();

protected:
    void OnShow() override;
    void DoFixedUpdate() override;
};

}  // namespace fight
