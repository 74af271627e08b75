#pragma once

#include "core/model/RewardSet.h"
#include "core/modes/StoryNode.h"

namespace core {

// A reward on the chapter's map, collected once.
class StoryRewardNode : public StoryNode {
public:
    const core::RewardSet& RewardSet() const { return rewardSet; }

    core::RewardSet rewardSet;
};

}  // namespace core
