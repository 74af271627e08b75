/*
 * Runs a capsule opening that outlives its dialog. The dialog creates the model and a separate
 * holder object, whose coroutine waits, removes the model and then hands out the items in order.
 * Both sides keep a copy of the capsule, and they reach each other through references that are
 * checked before use, since either may be gone first.
 */
#include "interface/dialogs/RewardCapsulePopup.h"

#include <utility>
#include <vector>

#include "interface/dialogs/RewardCapsuleItemPopup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Transform.h"
#include "ui/PopupManager.h"

namespace interface {

void RewardCapsulePopup::SetRewardCapsule(core::RewardCapsule capsule) {
    rewardCapsule = std::move(capsule);
    // The coroutine reads its own copy, so a capsule set after creation must be passed on;
    // OnCreated could only copy what was there by then.
    if (RewardCapsuleOpening* running = opening.Get()) running->capsule = rewardCapsule;
}

void RewardCapsulePopup::OnCreated() {
    Popup::OnCreated();
    if (capsuleTemplate) {
        if (engine::GameObject* model = engine().Instantiate(capsuleTemplate.Name())) {
            model->transform().SetPosition(ModelPosition);
            model->transform().SetLocalScale({ModelScale, ModelScale, ModelScale});
            capsuleInstance = model;
        }
    }
    engine::GameObject& holder = engine().CreateGameObject("RewardCapsuleOpening");
    engine().DontDestroyOnLoad(holder);
    auto& running = holder.AddComponent<RewardCapsuleOpening>(engine::Ref(this), capsuleInstance);
    running.capsule = rewardCapsule;
    opening = &running;
}

RewardCapsuleOpening::RewardCapsuleOpening(engine::Ref<RewardCapsulePopup> capsuleDialog,
                                           engine::Ref<engine::GameObject> model)
    : dialog(std::move(capsuleDialog)), capsuleModel(std::move(model)) {}

RewardCapsuleItemPopup* RewardCapsuleOpening::CurrentItemDialog() const {
    return currentItem.Get();
}

void RewardCapsuleOpening::Start() {
    StartCoroutine(Open());
}

engine::Routine RewardCapsuleOpening::Open() {
    co_await engine::WaitForSeconds(RewardCapsulePopup::ModelSeconds);
    if (engine::GameObject* model = capsuleModel.Get()) engine::Destroy(model);
    // The capsule as it stands now; a change after this point comes too late to show.
    const std::vector<core::RewardCapsuleItem> items = capsule.Items();
    // Walks the local vector, so replacing the capsule while the coroutine is suspended cannot
    // disturb the loop.
    for (const core::RewardCapsuleItem& item : items) {
        ui::PopupManager* dialogs = ui::PopupManager::Instance();
        RewardCapsuleItemPopup* shown = dialogs ? dialogs->ShowPopup<RewardCapsuleItemPopup>() : nullptr;
        if (!shown) {
            engine::Log::Error(
                "[RewardCapsulePopup] No item dialog can be made: the item is granted without it.");
            RewardCapsuleItemPopup::GrantWithoutDialog(item);
            ++itemsGiven;
            continue;
        }
        shown->ObtainRewardItem(item);
        currentItem = shown;
        // The reference yields null once the item dialog is destroyed, which lets the next item
        // start; the count rises only then, so it still reads 0 while the first dialog is up.
        co_await engine::WaitWhile([this] { return currentItem.Get() != nullptr; });
        ++itemsGiven;
    }
    if (RewardCapsulePopup* capsuleDialog = dialog.Get()) capsuleDialog->Finish();
    engine::Destroy(&gameObject());
}

}  // namespace interface
