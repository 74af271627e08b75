/*
 * Keeps the team member's hero for the dialog's opener and shows its portrait on a tile that is
 * made unresponsive at creation.
 */
#include "interface/dialogs/TeamMemberPopup.h"

#include <optional>

#include "core/catalog/GameCharacter.h"

namespace interface {

void TeamMemberPopup::OnCreated() {
    Popup::OnCreated();
    if (CharacterButton* button = characterImage.Get()) button->SetResponsive(false);
}

void TeamMemberPopup::SetCharacterData(core::GameCharacter* character) {
    characterData = character;
    // A null hero passes an empty sprite, replacing any earlier portrait.
    if (CharacterButton* button = characterImage.Get())
        button->SetCharacterSprite(character ? std::optional(character->Portrait()) : std::nullopt);
}

}  // namespace interface
