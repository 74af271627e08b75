#pragma once

#include <cstdint>

#include "core/model/RewardSet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "utility/Event.h"

namespace interface {

// The button on a reward node of the chapter map that is not collected yet. Its press opens the
// reward dialog; the node counts as collected when the dialog grants the reward, in the same save,
// so a game that ends while the dialog is open keeps both the reward and the node to collect.
class StoryRewardButton : public engine::Component {
public:
    // Editor data of the template.
    engine::Ref<engine::Button> button;

    bool Interactable() const;
    void SetInteractable(bool value);
    std::int32_t RewardNodeIdentifier() const { return rewardNodeIdentifier; }
    void SetRewardNodeIdentifier(std::int32_t value) { rewardNodeIdentifier = value; }
    const core::RewardSet& RewardSet() const { return rewardSet; }
    void SetRewardSet(const core::RewardSet& value) { rewardSet = value; }

    // Opens the reward dialog and hides the button; nothing when the dialog cannot be made.
    void GiveReward();

protected:
    void Awake() override;

private:
    core::RewardSet rewardSet;
    std::int32_t rewardNodeIdentifier = 0;
    utility::Connection pressed;
};

}  // namespace interface
