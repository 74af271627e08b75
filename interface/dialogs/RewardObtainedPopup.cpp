/*
 * Copies the counts of a reward set into the dialog and shows them, then adds them to the player's
 * record on closing. ShowRewardSet must run before the close, because ClosingAction grants from
 * the stored counts; without it they stay 0 and nothing is added, though the record is still
 * saved.
 */
#include "interface/dialogs/RewardObtainedPopup.h"

#include <limits>

#include "core/model/PersistentData.h"
#include "interface/dialogs/RewardRecord.h"
#include "utility/Format.h"

namespace interface {

namespace {

void ShowCount(const engine::Ref<engine::GameObject>& group, const engine::Ref<engine::Text>& text,
               std::int32_t count) {
    if (engine::GameObject* shown = group.Get()) shown->SetActive(count > 0);
    if (engine::Text* label = text.Get()) label->SetText(utility::Format("{0}", count));
}

// The set never holds a negative count; a stored record may hold anything, so the sum saturates.
void AddTo(std::int32_t& count, std::int32_t amount) {
    // Added in 64 bits so the sum itself cannot overflow: 2147483640 plus 10 gives 2147483650,
    // which is stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(count) + amount;
    count = sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                           : static_cast<std::int32_t>(sum);
}

}  // namespace

void RewardObtainedPopup::ShowRewardSet(const core::RewardSet& set) {
    energyAmount = set.EnergyCount();
    gemAmount = set.GemCount();
    puAmount = set.PlutoniumCapsuleCount();
    healthAmount = set.LifeCapsuleCount();
    ShowCount(energyGroup, energyText, energyAmount);
    ShowCount(gemGroup, gemText, gemAmount);
    ShowCount(plutoniumGroup, plutoniumText, puAmount);
    ShowCount(healthGroup, healthText, healthAmount);
}

void RewardObtainedPopup::ClosingAction() {
    Popup::ClosingAction();
    core::PersistentData* record = RewardRecord::Find("RewardObtainedPopup");
    // Without a record the close still goes through, but OnGranting is not raised and nothing is
    // saved.
    if (!record) return;
    if (energyAmount > 0) record->RechargeEnergy(energyAmount);
    if (gemAmount > 0) record->AddGems(gemAmount);
    if (puAmount > 0) AddTo(record->plutoniumCapsules, puAmount);
    if (healthAmount > 0) AddTo(record->lifeCapsules, healthAmount);
    OnGranting(*record);
    RewardRecord::SaveAndRedraw(*record);
}

}  // namespace interface
