#pragma once

// A fight scene for the end-of-fight suites: the battle display's scene of the fight's test kit
// with the content's own display, screens and dialog templates, a small catalogue of heroes the
// record holds (7 fights 8; 9 completes the teams) and a prepared fight.

#include <memory>
#include <string>
#include <vector>

#include "content/fight/BattleDisplay.h"
#include "content/fight/FightDialogs.h"
#include "content/ui/UiTemplates.h"
#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterSet.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/GameStage.h"
#include "core/catalog/StageDefinition.h"
#include "core/catalog/StageManager.h"
#include "core/catalog/StageSet.h"
#include "core/fight/FightManager.h"
#include "fight/hud/CustomPauseScreen.h"
#include "fight/hud/PauseGamePopup.h"
#include "fight/results/CustomAfterBattleScreen.h"
#include "fight/results/CustomConnectionLostScreen.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/fight/HudTestSupport.h"
#include "ui/PopupManager.h"

namespace endtest {

inline constexpr int Fighter = 7;
inline constexpr int Foe = 8;
inline constexpr int Third = 9;

class EndScene : public hudtest::DisplayScene {
public:
    explicit EndScene(core::PlayMode mode) : DisplayScene(mode), driver(engine) {
        content::RegisterUiTemplates();
        content::RegisterFightDialogTemplates();
        // These suites see the fight's dialogs alone, also after a scenario of the same run has
        // installed the menus' dialogs where the fight opens them.
        core::FightManager::SetInsufficientEnergyDialog(nullptr);
        fight::PauseGamePopup::SetOptionsDialog(nullptr);
        fightengine::GlobalConfig& config = Config();
        config.screens.battleGUI.Use(content::BuildBattleDisplay);
        config.screens.pauseScreen.Use<fight::CustomPauseScreen>();
        config.screens.connectionLostScreen.Use<fight::CustomConnectionLostScreen>();
        config.screens.versusModeAfterBattleScreen.Use<fight::CustomAfterBattleScreen>();
        config.roundOptions.totalRounds = 1;
        core::GameManager::adCounter = 0;

        auto set = std::make_shared<core::CharacterSet>();
        for (const int identifier : {Fighter, Foe, Third, 10}) {
            core::GameCharacter hero;
            hero.SetIdentifier(identifier);
            hero.SetName("Hero " + std::to_string(identifier));
            hero.SetPortrait(engine::Sprite::Named("Portraits/Hero" + std::to_string(identifier)));
            set->gameCharacters.Add(hero);
        }
        // Every definition is loaded, so a fight request is ready at once.
        for (core::GameCharacter& hero : set->gameCharacters)
            hero.SetCharacterDefinition(std::make_shared<core::CharacterDefinition>());
        characters->SetCharacterSet(set);
        auto stageSet = std::make_shared<core::StageSet>();
        core::GameStage stage;
        stage.SetIdentifier(1);
        stage.SetName("Stage 1");
        stageSet->gameStages.Add(stage);
        stages = &hub->gameObject().AddComponent<core::StageManager>();
        stages->SetStageSet(stageSet);
        stages->GetGameStage(1)->SetStageDefinition(std::make_shared<core::StageDefinition>());
        for (const int identifier : {Fighter, Foe, Third}) Record().UnlockCharacter(identifier, 0);
        fightManager->playerGameCharacter = &characters->GetCharacter(Fighter);
        fightManager->foeGameCharacter = &characters->GetCharacter(Foe);
    }

    core::PersistentData& Record() { return hub->PersistentData(); }
    int Experience(int hero) { return Record().GetCharacterData(hero)->experiencePoints; }
    ui::PopupManager& Popups() { return *ui::PopupManager::Instance(); }
    template <class T>
    T* Dialog() {
        return Popups().GetPopup<T>();
    }
    // The game's end with these lives, as the fight leaves them, and the engine's after-battle
    // screen.
    void EndWith(float life1, float life2) {
        Match().SetLife(1, life1);
        Match().SetLife(2, life2);
        fight->ShowScreen(fightengine::ScreenKind::AfterBattle);
    }
    bool Requested(const std::string& scene) const {
        for (const std::string& requested : engine.sceneLoadRequests())
            if (requested == scene) return true;
        return false;
    }
    utility::Status Press(const std::string& path) { return driver.Press(path); }

    engine::UiDriver driver;
    core::StageManager* stages = nullptr;
};

}  // namespace endtest
