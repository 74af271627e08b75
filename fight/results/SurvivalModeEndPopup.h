#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fight/hud/CharacterPortrait.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "ui/Popup.h"
#include "utility/Event.h"

namespace core {
class CharacterManager;
class SurvivalModeManager;
}  // namespace core

namespace fight {

// The end dialog of a survival fight. While the team can go on it shows the team's health and
// offers the next fight; at game over every member of the team gains the run's experience, dead
// or not. Retreating ends the run without experience. A next fight that is refused (no energy)
// keeps the dialog open with the reason, so the player can retreat or try again.
class SurvivalModeEndPopup : public ui::Popup {
public:
    engine::Ref<engine::CanvasGroup> winGroup;
    engine::Ref<engine::CanvasGroup> defeatGroup;
    // One per team member, in team order (three: the survival team's size).
    std::vector<engine::Ref<CharacterPortrait>> characterPortraits;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> subtitleText;
    engine::Ref<engine::Text> statsText_Left;
    engine::Ref<engine::Text> statsText_Right;
    engine::Ref<engine::Text> statsText_ComboInfo;
    engine::Ref<engine::GameObject> continueButton;
    // Why the next fight was refused; hidden until one is.
    engine::Ref<engine::Text> refusalText;

    void RetreatButtonAction();
    void ContinueButtonAction();
    void OnFightRequestSucceded();
    void OnFightRequestFailed(const std::string& message);

protected:
    void OnCreated() override;

private:
    void ShowTeam(const core::SurvivalModeManager& survival, core::CharacterManager* characters);
    void StopListening();

    utility::Connection requestSuccess;
    utility::Connection requestFail;
    bool healed = false;  // the continue's tenth of health is given once per dialog
    std::int32_t combatBeforeRequest = 0;
};

}  // namespace fight
