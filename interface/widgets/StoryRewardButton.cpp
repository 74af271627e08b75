/*
 * Turns a press on a reward node into an open dialog and a deferred mark on the player record.
 * Awake subscribes GiveReward to the button; GiveReward shows the reward set, hooks the node's
 * collection to the dialog's granting event and hides the node.
 */
#include "interface/widgets/StoryRewardButton.h"

#include <algorithm>

#include "core/model/PersistentData.h"
#include "interface/dialogs/RewardObtainedPopup.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupManager.h"

namespace interface {

void StoryRewardButton::Awake() {
    if (engine::Button* pressedButton = button.Get())
        pressed = pressedButton->onClick.Subscribe([this] { GiveReward(); });
}

bool StoryRewardButton::Interactable() const {
    const engine::Button* pressedButton = button.Get();
    return pressedButton && pressedButton->interactable();
}

void StoryRewardButton::SetInteractable(bool value) {
    if (engine::Button* pressedButton = button.Get()) pressedButton->SetInteractable(value);
}

void StoryRewardButton::GiveReward() {
    ui::PopupManager* dialogs = ui::PopupManager::Instance();
    RewardObtainedPopup* dialog = dialogs ? dialogs->ShowPopup<RewardObtainedPopup>() : nullptr;
    if (!dialog) return;  // the dialog manager logs the missing template
    dialog->ShowRewardSet(rewardSet);
    // The identifier is copied into the closure, so the handler does not touch this button when
    // the dialog grants. A node already listed is not added twice.
    dialog->OnGranting += [node = rewardNodeIdentifier](core::PersistentData& record) {
        std::vector<std::int32_t>& collected = record.collectedStoryRewards;
        if (std::find(collected.begin(), collected.end(), node) == collected.end()) collected.push_back(node);
    };
    gameObject().SetActive(false);
}

}  // namespace interface
