/*
 * Charges gems to end a running training, or opens a rewarded video that shortens it. The skip
 * button follows the gem balance as it was when the dialog was created or when a payment was last
 * refused, so it can be out of date; the confirming handler therefore checks the record itself. A
 * paid skip changes the record, saves it, redraws the top bar and closes, in that order.
 */
#include "interface/dialogs/TrainingSkipPopup.h"

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "framework/ads/AdsManager.h"
#include "interface/dialogs/DialogSupport.h"
#include "platform/engine/Log.h"
#include "utility/StringExtensions.h"

namespace interface {

void TrainingSkipPopup::OnCreated() {
    Popup::OnCreated();
    if (core::GameManager* hub = core::GameManager::Instance()) UpdateSkipFullButton(hub->PersistentData());
}

void TrainingSkipPopup::UpdateSkipFullButton(const core::PersistentData& record) {
    if (engine::Button* button = skipFullButton.Get())
        button->SetInteractable(record.gems >= trainingSkipCost);
}

void TrainingSkipPopup::SkipFullRequestAction() {
    core::GameManager* hub = core::GameManager::Instance();
    if (hub == nullptr) return;
    core::PersistentData& record = hub->PersistentData();
    if (record.trainingCharacterIdentifier < 0) {
        // The training ended while the dialog was open: there is nothing left to pay for.
        engine::Log::Info("[TrainingSkipPopup] No training runs any more; nothing was charged.");
        Close();
        return;
    }
    // A negative price is refused as well, since negating it for AddGems would turn the charge
    // into a gift. At the default price of 500, a balance of 499 is refused and one of 500 passes
    // and drops to 0.
    if (trainingSkipCost < 0 || record.gems < trainingSkipCost) {
        engine::Log::Warning("[TrainingSkipPopup] The skip costs " + std::to_string(trainingSkipCost) +
                             " gems but the player has " + std::to_string(record.gems) +
                             "; nothing was charged.");
        UpdateSkipFullButton(record);
        return;
    }
    // Payment and shortening both reach the record before the save; a save between them could
    // store the payment without the skip.
    record.AddGems(-trainingSkipCost);
    record.DecreaseTrainingTime(FullSkipMinutes);
    core::GameManager::SaveRecord(record);
    RedrawTopBar(engine());
    Close();
}

void TrainingSkipPopup::SkipPartialButtonAction() {
    if (VorquelEntity::AdsManager* ads = VorquelEntity::AdsManager::Instance())
        ads->ShowRewardedVideo(VideoPlacement);
    else
        engine::Log::Warning("[TrainingSkipPopup] There is no advertisement manager to show the video.");
    Close();
}

void TrainingSkipPopup::OnRewardFromVideoReceived(const std::string& rewardIdentifier) {
    // Rewards of other placements are ignored. Case does not matter: "Training" matches too.
    if (!utility::StringExtensions::EqualsIgnoreCase(rewardIdentifier, VideoPlacement)) return;
    if (core::GameManager* hub = core::GameManager::Instance())
        hub->PersistentData().DecreaseTrainingTime(VideoSkipMinutes);
    Close();
}

}  // namespace interface
