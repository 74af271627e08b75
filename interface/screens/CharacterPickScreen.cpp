/*
 * Showing resets the selection before building the tiles, a tile press fills the display, and the
 * two buttons clear the preview and raise their events. The hero linked to the display is the
 * selection that Continue reads.
 */
#include "interface/screens/CharacterPickScreen.h"

#include "core/catalog/GameCharacter.h"

namespace interface {

void CharacterPickScreen::OnShow() {
    HeroRosterScreen::OnShow();
    ShowNothingPicked(selectedCharacterDisplay.Get(), continueButton.Get());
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
    // Closed before the event is raised, so a definition arriving during or after the handlers
    // cannot place a new model.
    showLoadedCharacter = false;
    OnContinueButtonPress(hero->Identifier());
}

}  // namespace interface
