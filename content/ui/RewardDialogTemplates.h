#pragma once

namespace content {

// Registers the reward dialogs' templates ("RewardCapsulePopup" with its capsule model
// "RewardCapsuleModel", "RewardCapsuleItemPopup", "RewardObtainedPopup", "DailyRewardPopup",
// "CharacterUnlockPopup") and lists them with the dialog factory. Safe to call more than once.
void RegisterRewardDialogTemplates();

}  // namespace content
