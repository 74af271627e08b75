#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "ui/Popup.h"

namespace core {
class PersistentData;
}

namespace interface {

// Ends a running training early for gems, or shortens it by half an hour for a rewarded video.
// The gem skip is offered only to a player who can pay it, and the balance is checked again when
// the player confirms: gems spent elsewhere while the dialog was open never take the count below 0.
class TrainingSkipPopup : public ui::Popup {
public:
    static constexpr const char* VideoPlacement = "training";
    // More than the two-hour training, so it counts as over at the next training check.
    static constexpr float FullSkipMinutes = 144.0f;
    static constexpr float VideoSkipMinutes = 30.0f;

    // Editor data.
    engine::Ref<engine::Button> skipFullButton;
    std::int32_t trainingSkipCost = 500;

    // Bound to the gem skip: pays and ends the training, saves and redraws the top bar, then
    // closes. Refused (logged, nothing paid, the dialog stays) when the gems no longer suffice;
    // with no training left to skip the dialog closes without charging.
    void SkipFullRequestAction();
    // Bound to the video skip: the advertisement manager grants the video's half hour.
    void SkipPartialButtonAction();
    // A watched video's reward, for whoever hands it over (nothing subscribes it).
    void OnRewardFromVideoReceived(const std::string& rewardIdentifier);

protected:
    void OnCreated() override;

private:
    void UpdateSkipFullButton(const core::PersistentData& record);
};

}  // namespace interface
