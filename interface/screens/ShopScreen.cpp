/*
 * Sells capsules and energy for gems and keeps the shop's tabs and panel colour in step. Each gem
 * button passes a fixed cost to one of the Manage methods, which clamps it and hands Purchase a
 * grant callback. Purchase checks the balance, asks the player and, on yes, checks again, takes
 * the gems and runs the callback. Tab switches meet in one method that gives the switcher's fade
 * and the panel's colour routine the same time; while that routine runs, colorTarget holds the
 * colour to finish on if it is cut short.
 */
#include "interface/screens/ShopScreen.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "framework/ads/AdsManager.h"
#include "interface/dialogs/RewardCapsuleItemPopup.h"
#include "interface/dialogs/RewardCapsulePopup.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/YesNoPopup.h"

namespace interface {

namespace {

constexpr const char* NoMoneyTitleKey = "Popup.PurchaseNoMoney.Title";
constexpr const char* NoMoneyCaptionKey = "Popup.PurchaseNoMoney.Caption";
constexpr const char* ConfirmTitleKey = "Popup.PurchaseConfirm.Title";
constexpr const char* ConfirmCaptionKey = "Popup.PurchaseConfirm.Caption";

core::PersistentData* Record() {
    core::GameManager* hub = core::GameManager::Instance();
    if (!hub) {
        engine::Log::Error("[ShopScreen] There is no game manager: nothing is bought.");
        return nullptr;
    }
    return &hub->PersistentData();
}

ui::PopupManager* Dialogs() {
    ui::PopupManager* dialogs = ui::PopupManager::Instance();
    if (!dialogs) engine::Log::Error("[ShopScreen] There is no dialog manager: nothing is bought.");
    return dialogs;
}

// Found, never made: outside the menu there is no top bar to redraw.
void RedrawTopBar() {
    engine::Engine* running = engine::Engine::TryCurrent();
    if (!running) return;
    if (ui::ScreenManager* screens = running->FindObjectOfType<ui::ScreenManager>())
        if (UpperBarDecoration* bar = screens->GetDecorationOfType<UpperBarDecoration>()) bar->UpdateUI();
}

// A stored count can hold anything: one below 0 counts as 0, and the sum stops at the largest
// count rather than wrapping.
void AddToCount(std::int32_t& count, int amount) {
    // Added in 64 bits: 2147483647 plus 5 gives 2147483652 here and is then cut back to
    // 2147483647. A stored -3 plus 5 gives 5, and a negative amount adds nothing.
    const std::int64_t sum = static_cast<std::int64_t>(std::max(count, 0)) + std::max(amount, 0);
    count = static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

bool EnergyIsFull(const core::PersistentData& record) {
    // Only the level before the purchase counts, not the size of the pack: at 24 units a pack of
    // 10 can still be bought, at 25 none can.
    return record.currentEnergy >= ShopScreen::EnergyCap;
}

void ShowEnergyMaximum() {
    ui::PopupManager* dialogs = Dialogs();
    ui::MessageBoxPopup* message = dialogs ? dialogs->ShowPopup<ui::MessageBoxPopup>() : nullptr;
    if (!message) return;
    // These texts are written out here instead of being looked up by key, so a language other than
    // "es" gets the English ones. They also spell out the 25, so a change of EnergyCap needs a
    // change here.
    const bool spanish = core::Localization::CurrentLanguage() == "es";
    message->SetTitleText(spanish ? "Maximizado" : "Maximized");
    message->SetCaptionText(spanish ? "No se puede tener más de 25 unidades de energía."
                                    : "The maximum amount of energy is 25.");
    message->SetButtonText(core::Localization::GetString("UI.Button.OK"));
}

// True when the record holds the cost; otherwise the player is told the cost and the balance.
bool Affords(const core::PersistentData& record, int cost) {
    // A balance equal to the cost is enough. When the message cannot be shown the answer is still
    // false, so a missing dialog never lets a purchase through.
    if (record.gems >= cost) return true;
    ui::PopupManager* dialogs = Dialogs();
    ui::MessageBoxPopup* message = dialogs ? dialogs->ShowPopup<ui::MessageBoxPopup>() : nullptr;
    if (!message) return false;
    message->SetTitleText(core::Localization::GetString(NoMoneyTitleKey));
    message->SetCaptionText(core::Localization::GetStringFormatted(NoMoneyCaptionKey, cost, record.gems));
    message->SetButtonText(core::Localization::GetString("UI.Button.Back"));
    return false;
}

// The steps every gem purchase shares: the balance, the question, and on the positive answer the
// balance again, the gems taken and the grant. The record is looked up at each step, since a load
// may replace it while the question is open.
void Purchase(int gemCost, bool energy, std::function<void(core::PersistentData&)> grant) {
    core::PersistentData* record = Record();
    if (!record) return;
    // The cap is tested before the gems, so a player who is full and also short of gems hears
    // about the energy.
    if (energy && EnergyIsFull(*record)) {
        ShowEnergyMaximum();
        return;
    }
    if (!Affords(*record, gemCost)) return;
    ui::PopupManager* dialogs = Dialogs();
    ui::YesNoPopup* question = dialogs ? dialogs->ShowPopup<ui::YesNoPopup>() : nullptr;
    if (!question) return;
    question->SetTitleText(core::Localization::GetString(ConfirmTitleKey));
    question->SetCaptionText(core::Localization::GetStringFormatted(ConfirmCaptionKey, gemCost));
    question->SetPositiveButtonText(core::Localization::GetString("UI.Button.Yes"));
    question->SetNegativeButtonText(core::Localization::GetString("UI.Button.No"));
    // The handler keeps its own copies of the cost and the grant, so the price charged is the one
    // shown in the question. It runs the same checks in the same order as above, on the record of
    // that moment.
    question->OnPositiveResponse += [gemCost, energy, grant = std::move(grant)] {
        core::PersistentData* now = Record();
        if (!now) return;
        if (energy && EnergyIsFull(*now)) {
            ShowEnergyMaximum();
            return;
        }
        if (!Affords(*now, gemCost)) return;
        // The gems go before the grant because a grant may save the record, as the energy one
        // does; the saved state then holds both the lower balance and the goods.
        now->AddGems(-gemCost);
        grant(*now);
    };
}

// A paid capsule is opened by its dialog; without one, its items are granted all the same.
void OpenCapsule(core::RewardCapsule capsule) {
    ui::PopupManager* dialogs = ui::PopupManager::Instance();
    RewardCapsulePopup* opening = dialogs ? dialogs->ShowPopup<RewardCapsulePopup>() : nullptr;
    if (opening) {
        opening->SetRewardCapsule(std::move(capsule));
        // Leaving here keeps the direct grant below to the case where no dialog exists.
        return;
    }
    engine::Log::Error("[ShopScreen] No capsule dialog can be made: its items are granted without it.");
    for (const core::RewardCapsuleItem& item : capsule) RewardCapsuleItemPopup::GrantWithoutDialog(item);
    RedrawTopBar();
}

}  // namespace

std::optional<int> ShopScreen::TabOfBarElement(int barElementIndex) {
    switch (barElementIndex) {
        case 0:
            return 1;
        case 1:
            return 0;
        case 2:
        case 3:
            return 2;
        default:
            // An empty result, and not a number, since 0 is itself a tab.
            return std::nullopt;
    }
}

void ShopScreen::Start() {
    // The tab shown at start is the switcher's own, so this asks for nothing.
    if (CanvasGroupSwitcher* switcher = canvasGroupSwitcher.Get()) SwitchCanvasGroup(switcher->ActiveIndex());
}

void ShopScreen::OnDisable() {
    FinishPanelColor();
}

void ShopScreen::OnShow() {
    BaseScreen::OnShow();
    FinishPanelColor();
}

// Puts a running colour fade into its final state at once: the routine is stopped and the panel
// gets the target colour. With no fade running both members are empty and nothing happens, so
// OnDisable and OnShow can each call it, also one after the other.
void ShopScreen::FinishPanelColor() {
    if (colorCrossfade) StopCoroutine(colorCrossfade);
    colorCrossfade = {};
    if (colorTarget) SetPanelColor(*colorTarget);
    colorTarget.reset();
}

void ShopScreen::SwitchCanvasGroup(int canvasGroupIndex) {
    SwitchCanvasGroup(canvasGroupIndex, 0);
}

void ShopScreen::CategoryButtonClick(int canvasGroupIndex) {
    SwitchCanvasGroup(canvasGroupIndex, crossfadeTime);
}

void ShopScreen::SwitchCanvasGroup(int canvasGroupIndex, float time) {
    CanvasGroupSwitcher* switcher = canvasGroupSwitcher.Get();
    if (!switcher) {
        engine::Log::Error("[ShopScreen] The shop has no tabs to switch.");
        return;
    }
    // Measured against the tab being faded in, so that the tab shown is the one chosen last.
    if (canvasGroupIndex == switcher->ShownIndex()) return;
    // The range is checked before the switcher is touched, so a wrong index changes neither the
    // tab nor the colour.
    const int tabs = static_cast<int>(switcher->ChildrenCanvasGroups().size());
    if (canvasGroupIndex < 0 || canvasGroupIndex >= tabs) {
        engine::Log::Error("[ShopScreen] There is no tab " + std::to_string(canvasGroupIndex) + ".");
        return;
    }
    switcher->SwitchToCanvasGroup(canvasGroupIndex, time);

    // The tab has been switched by now. One without an entry in the colour map still shows; only
    // the recolouring is left out.
    if (canvasGroupIndex >= static_cast<int>(rightPanelColorMap.size())) {
        engine::Log::Error("[ShopScreen] Tab " + std::to_string(canvasGroupIndex) + " has no panel colour.");
        return;
    }
    const engine::Color target = rightPanelColorMap[static_cast<std::size_t>(canvasGroupIndex)];
    // The earlier fade has to stop first. Two routines would both write the panel's colour each
    // frame, and the older one would clear the newer one's target when it ended.
    if (colorCrossfade) StopCoroutine(colorCrossfade);
    colorCrossfade = {};
    colorTarget.reset();
    // The routine divides by the time, so a time of 0 must take the direct path. An inactive
    // screen takes it too.
    if (gameObject().activeInHierarchy() && time > 0) {
        colorTarget = target;
        // The routine starts with t at 0 and so waits for at least one frame; its own clearing of
        // colorCrossfade therefore comes after this assignment, not before it.
        colorCrossfade = StartCoroutine(CrossfadeLeftPanelColor(target, time));
    } else {
        SetPanelColor(target);
    }
}

void ShopScreen::SetPanelColor(engine::Color color) {
    if (engine::Image* background = rightPanelBackground.Get()) background->SetColor(color);
}

engine::Routine ShopScreen::CrossfadeLeftPanelColor(engine::Color targetColor, float time) {
    const engine::Image* background = rightPanelBackground.Get();
    // The fade starts from the colour the panel has at this moment, so a switch in the middle of
    // another fade goes on without a jump.
    const engine::Color source = background ? background->color() : targetColor;
    float t = 0;
    while (t < 1) {
        SetPanelColor(engine::Color::Lerp(source, targetColor, t));
        co_await engine::NextFrame();
        // With a time of 0.25 s and frames of 0.1 s, t runs 0, 0.4, 0.8 and then 1.2, which ends
        // the loop. The colour for 1.2 is never mixed; the line after the loop sets the exact
        // target instead.
        t += engine::Time::deltaTime() / time;
    }
    SetPanelColor(targetColor);
    // Cleared so that a later FinishPanelColor neither stops a routine that has ended nor paints
    // this colour again.
    colorTarget.reset();
    colorCrossfade = {};
}

void ShopScreen::ManageItemBuy(int gemCost, int itemAmount, bool isRevive) {
    // A negative cost would pass the balance check and then add gems, since Purchase hands AddGems
    // the negated cost: -50 would give the player 50.
    const int cost = std::max(gemCost, 0);
    const int amount = std::max(itemAmount, 0);
    // Not saved here: the purchase goes with the record's next save.
    Purchase(cost, false, [amount, isRevive](core::PersistentData& record) {
        AddToCount(isRevive ? record.plutoniumCapsules : record.lifeCapsules, amount);
        RedrawTopBar();
    });
}

void ShopScreen::ManageEnergyBuy(int gemCost, int energyRecoverAmount) {
    const int cost = std::max(gemCost, 0);
    const int amount = std::max(energyRecoverAmount, 0);
    Purchase(cost, true, [amount](core::PersistentData& record) {
        record.RechargeEnergy(amount);
        // Saved inside the grant, when the gems have already been taken.
        core::GameManager::SaveRecord(record);
        RedrawTopBar();
    });
}

void ShopScreen::ManageCapsuleBuy(int gemCost, core::RewardCapsule rewardCapsule) {
    const int cost = std::max(gemCost, 0);
    // Drawn already, when the button was pressed; a refused or declined purchase drops it.
    Purchase(cost, false,
             [capsule = std::move(rewardCapsule)](core::PersistentData&) { OpenCapsule(capsule); });
}

void ShopScreen::BackButtonAction() {
    if (VorquelEntity::AdsManager* ads = VorquelEntity::AdsManager::Instance()) ads->ShowBanner();
    OnBackButtonPress();
}

void ShopScreen::ItemHeal01Purchase() {
    // Larger packs cost less for each capsule: 100 gems for 1, 300 for 5 (60 each) and 500 for 10
    // (50 each). The revive packs below use the same prices.
    ManageItemBuy(100, 1, false);
}
void ShopScreen::ItemHeal05Purchase() {
    ManageItemBuy(300, 5, false);
}
void ShopScreen::ItemHeal10Purchase() {
    ManageItemBuy(500, 10, false);
}
void ShopScreen::ItemRevive01Purchase() {
    ManageItemBuy(100, 1, true);
}
void ShopScreen::ItemRevive05Purchase() {
    ManageItemBuy(300, 5, true);
}
void ShopScreen::ItetRevive10Purchase() {
    ManageItemBuy(500, 10, true);
}
void ShopScreen::EnergyPackMediumButtonAction() {
    // 30 gems for each unit here; the big pack comes to 25.
    ManageEnergyBuy(150, 5);
}
void ShopScreen::EnergyPackBigButtonAction() {
    ManageEnergyBuy(250, 10);
}
void ShopScreen::CapsulePackSmallButtonAction() {
    ManageCapsuleBuy(200, core::RewardCapsule::GenerateItemCapsule());
}
void ShopScreen::CapsulePackMediumButtonAction() {
    ManageCapsuleBuy(500, core::RewardCapsule::GenerateRegularHeroCapsule());
}
void ShopScreen::CapsulePackBigButtonAction() {
    ManageCapsuleBuy(1500, core::RewardCapsule::GenerateSpecialHeroCapsule());
}

void ShopScreen::EnergyPackSmallButtonAction() {
    const core::PersistentData* record = Record();
    if (!record) return;
    // Checked before the event is raised, so a player at the cap is not sent to a video. No gems
    // are involved, so Purchase is not used.
    if (EnergyIsFull(*record)) {
        ShowEnergyMaximum();
        return;
    }
    OnVideoForEnergyRequest();
}

}  // namespace interface
