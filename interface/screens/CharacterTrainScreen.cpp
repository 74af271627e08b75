#include "interface/screens/CharacterTrainScreen.h"

#include "core/GameManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"

namespace interface {

void CharacterTrainScreen::OnShow() {
    HeroRosterScreen::OnShow();
    if (engine::Text* name = selectedCharacterNameText.Get())
        name->SetText(core::Localization::GetString("MainMenu.Label.PickACharacter"));
    if (CharacterButton* display = selectedCharacterDisplay.Get()) {
        display->SetCharacterSprite(std::nullopt);
        display->SetCharacterColor({1, 1, 1, 0});
        display->SetLinkedCharacter(nullptr);
    }
    if (engine::Button* forward = trainButton.Get()) forward->SetInteractable(false);
    CreateCharacterButtons();
}

void CharacterTrainScreen::ShowSelectedCharacterInfo(core::GameCharacter& hero) {
    ShowPicked(hero, selectedCharacterDisplay.Get(), trainButton.Get());
}

void CharacterTrainScreen::BackButtonAction() {
    ClearPreview();
    OnBackButtonPress();
}

void CharacterTrainScreen::TrainButtonAction() {
    const core::GameCharacter* hero = TakePicked(selectedCharacterDisplay.Get());
    if (!hero) return;
    OnTrainButtonPress(hero->Identifier());
}

}  // namespace interface
