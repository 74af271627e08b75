#pragma once

#include <cstdint>

#include "interface/screens/HeroRosterScreen.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "utility/Event.h"

namespace interface {

// Picks one unlocked hero, with its preview, to send to training.
class CharacterTrainScreen : public HeroRosterScreen {
public:
    // Editor data: the tile that shows the selected hero, and the forward button, which takes
    // input only once a hero is selected.
    engine::Ref<CharacterButton> selectedCharacterDisplay;
    engine::Ref<engine::Button> trainButton;

    utility::Event<> OnBackButtonPress;
    utility::Event<std::int32_t> OnTrainButtonPress;

    void BackButtonAction();
    // Raises nothing without a selected hero.
    void TrainButtonAction();
    void ShowSelectedCharacterInfo(core::GameCharacter& hero);

protected:
    void OnShow() override;
    void OnTilePressed(core::GameCharacter& hero) override { ShowSelectedCharacterInfo(hero); }
};

}  // namespace interface
