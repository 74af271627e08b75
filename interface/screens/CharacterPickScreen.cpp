#include "interface/screens/CharacterPickScreen.h"

#include "core/GameManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"

namespace interface {

void CharacterPickScreen::OnShow() {
    HeroRosterScreen::OnShow();
    if (engine::Text* name = selectedCharacterNameText.Get())
        name->SetText(core::Localization::GetString("MainMenu.Label.PickACharacter"));
    if (CharacterButton* display = selectedCharacterDisplay.Get()) {
        display->SetCharacterSprite(std::nullopt);
        display->SetCharacterColor({1, 1, 1, 0});
        display->SetLinkedCharacter(nullptr);
    }
    if (engine::Button* forward = continueButton.Get()) forward->SetInteractable(false);
    showLoadedCharacter = true;
    CreateCharacterButtons();
}

void CharacterPickScreen::OnHide() {
    HeroRosterScreen::OnHide();
    showLoadedCharacter = false;
}

void CharacterPickScreen::OnDestroy() {
    showLoadedCharacter = false;
    HeroRosterScreen::OnDestroy();
}

void CharacterPickScreen::ShowSelectedCharacterInfo(core::GameCharacter& hero) {
    ShowPicked(hero, selectedCharacterDisplay.Get(), continueButton.Get());
}

void CharacterPickScreen::BackButtonAction() {
    ClearPreview();
    OnBackButtonPress();
}

void CharacterPickScreen::ContinueButtonAction() {
    const core::GameCharacter* hero = TakePicked(selectedCharacterDisplay.Get());
    if (!hero) return;
    showLoadedCharacter = false;
    OnContinueButtonPress(hero->Identifier());
}

}  // namespace interface
