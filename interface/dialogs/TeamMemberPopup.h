#pragma once

#include "interface/widgets/CharacterButton.h"
#include "platform/engine/Object.h"
#include "ui/Popup.h"

namespace core {
class GameCharacter;
}

namespace interface {

// A dialog that asks whether to spend a capsule on a story team member, showing the member's
// hero on a tile used as a picture. What the accept does is its opener's (the chapter map).
class TeamMemberPopup : public ui::Popup {
public:
    // Editor data: a hero tile used as a picture.
    engine::Ref<CharacterButton> characterImage;

    core::GameCharacter* CharacterData() const { return characterData; }
    // Shows the hero's portrait; none (a hero the catalogue lacks) shows no portrait.
    virtual void SetCharacterData(core::GameCharacter* character);

protected:
    // The tile is a picture here: a press on it must reach no hero screen behind the dialog.
    void OnCreated() override;

private:
    core::GameCharacter* characterData = nullptr;
};

}  // namespace interface
