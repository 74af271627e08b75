#pragma once

#include <array>

#include "interface/widgets/CharacterButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/BaseScreen.h"
#include "utility/DateTime.h"
#include "utility/Event.h"
#include "utility/TimeSpan.h"

namespace interface {

// The training hub: practice, train, skip and back, and the hero in training with the time left,
// counted on from the network time each showing asks for.
class GymScreen : public ui::BaseScreen {
public:
    static constexpr int PracticeItem = 0;
    static constexpr int TrainItem = 1;
    static constexpr int TrainSkipItem = 2;

    // Editor data.
    engine::Ref<CharacterButton> trainingCharacterDisplay;
    engine::Ref<engine::Text> trainingCharacterTime;
    engine::Ref<engine::GameObject> fastForwardButton;

    // A time answer has come since the screen was last shown: its time, and the game time since.
    bool screenShowTimestampValid = false;
    utility::DateTime screenShowTimestamp;
    float screenShowSeconds = 0;

    utility::Event<> OnPracticeButtonPressed;
    utility::Event<> OnTrainButtonPressed;
    utility::Event<> OnTrainSkipButtonPressed;
    utility::Event<> OnBackButtonPressed;

    GymScreen();

    // Bound to the four buttons with their index; any index but the three above is back.
    void GymMenuItemClick(int itemIndex);
    // Also called by the menu to redraw the screen when a training ends.
    void OnShow() override;

    // "hh:mm:ss" of the time left, none below zero.
    static std::array<char, 40> FormatRemaining(utility::TimeSpan remaining);

protected:
    void OnHide() override;
    void Update() override;

private:
    void SetTrainingShown(bool value);
};

}  // namespace interface
