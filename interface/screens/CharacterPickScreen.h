#pragma once

#include <cstdint>

#include "interface/screens/HeroRosterScreen.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "utility/Event.h"

namespace interface {

// Picks one unlocked hero, with its preview, for a versus, practice or LAN fight.
class CharacterPickScreen : public HeroRosterScreen {
public:
    // Editor data: the tile that shows the selected hero, and the forward button, which takes
    // input only once a hero is selected.
    engine::Ref<CharacterButton> selectedCharacterDisplay;
    engine::Ref<engine::Button> continueButton;
    // Previews may be placed: from showing until hiding, continuing or destruction.
    bool showLoadedCharacter = false;

    utility::Event<> OnBackButtonPress;
    utility::Event<std::int32_t> OnContinueButtonPress;

    void BackButtonAction();
    // Raises nothing without a selected hero.
    void ContinueButtonAction();
    void ShowSelectedCharacterInfo(core::GameCharacter& hero);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void OnTilePressed(core::GameCharacter& hero) override { ShowSelectedCharacterInfo(hero); }
    bool MayPlacePreview() const override { return showLoadedCharacter; }
};

}  // namespace interface
