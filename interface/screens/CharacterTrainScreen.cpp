/*
 * Runs from an empty selection through a tile press to an event carrying the hero's identifier.
 * MayPlacePreview keeps its inherited answer, so previews may be placed as long as the screen is
 * shown.
 */
#include "interface/screens/CharacterTrainScreen.h"

#include "core/catalog/GameCharacter.h"

namespace interface {

void CharacterTrainScreen::OnShow() {
    HeroRosterScreen::OnShow();
    ShowNothingPicked(selectedCharacterDisplay.Get(), trainButton.Get());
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
    // Null until a tile press links a hero to the display.
    if (!hero) return;
    OnTrainButtonPress(hero->Identifier());
}

}  // namespace interface
