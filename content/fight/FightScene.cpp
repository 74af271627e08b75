/*
 * Assembles the fight scene: it puts the game's own screens into the fight engine's slots, builds
 * the canvas with the touch controls, and then creates the object that runs the fight.
 * RegisterFightScene stores this as the scene's builder and registers the templates that the fight
 * draws on. The slots are filled before FightRoot is added, so the root can never start with
 * foreign screens.
 */
#include "content/fight/FightScene.h"

#include "content/fight/BattleDisplay.h"
#include "content/fight/FightDialogs.h"
#include "fight/hud/CustomPauseScreen.h"
#include "fight/launch/CustomCharacterSelectionScreen.h"
#include "fight/launch/CustomMainMenuScreen.h"
#include "fight/results/CustomAfterBattleScreen.h"
#include "fight/results/CustomConnectionLostScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/fightengine/FightAudio.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/TouchControlsRig.h"

namespace content {
namespace {

void BuildFightScene() {
    // The slots belong to the engine's configuration, which outlives the scene; filling them
    // again on every load keeps them ours even after a tool has swapped one.
    engine::Engine& engine = engine::Engine::Current();
    fightengine::ScreenSlots& screens = engine.Service<fightengine::FightEngine>().config.screens;
    screens.mainMenuScreen.Use<fight::CustomMainMenuScreen>();
    screens.characterSelectionScreen.Use<fight::CustomCharacterSelectionScreen>();
    // The other slots name a class; this one takes a function, because the display is more than
    // one component: the function lays out a whole tree on the object it is given.
    screens.battleGUI.Use(BuildBattleDisplay);
    screens.pauseScreen.Use<fight::CustomPauseScreen>();
    screens.connectionLostScreen.Use<fight::CustomConnectionLostScreen>();
    screens.versusModeAfterBattleScreen.Use<fight::CustomAfterBattleScreen>();

    engine::GameObject& canvas = engine.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // The rig has to come first: the tints look up controls inside it, and FightRoot below
    // receives its address.
    fightengine::TouchControlsRig& controls = fightengine::TouchControlsRig::Build(canvas);
    AddSpecialButtonTints(controls);

    engine::GameObject& fightObject = engine.CreateGameObject("FightEngine");
    fightObject.AddComponent<fightengine::FightRoot>().SetTouchControls(&controls);
    fightObject.AddComponent<fightengine::FightAudio>();
}

}  // namespace

void RegisterFightScene() {
    RegisterFighterTemplates();
    RegisterFightDialogTemplates();
    // The builder ignores the scene argument and creates its objects through the current engine
    // instead.
    engine::SceneRegistry::Register(FightSceneName, FightSceneBuildIndex,
                                    [](engine::Scene&) { BuildFightScene(); });
}

}  // namespace content
