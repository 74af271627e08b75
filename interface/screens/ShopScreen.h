#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/RewardCapsule.h"
#include "interface/widgets/CanvasGroupSwitcher.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace interface {

// The shop: heal and revive capsules, energy and reward capsules for gems, each behind a
// confirmation, and rewarded videos for a little energy, gems or a capsule, raised as events for
// the menu to turn into videos. Its offers lie on tabs that crossfade, and the panel behind them
// takes the colour of the tab.
//
// A purchase checks the gems (and for energy the cap of 25) when its button is pressed and again
// when the player confirms, so a balance spent meanwhile is never taken below 0. The answer is
// handled without the screen, so a question answered after the menu has gone still completes.
class ShopScreen : public ui::BaseScreen {
public:
    static constexpr const char* TemplateName = "ShopScreen";
    // Energy packs and the energy video act only below this level.
    static constexpr std::int32_t EnergyCap = 25;

    // Editor data: the crossfade time of the tab buttons, the tab switcher, the panel's colour
    // for each tab and the panel's background.
    float crossfadeTime = 0.25f;
    engine::Ref<CanvasGroupSwitcher> canvasGroupSwitcher;
    std::vector<engine::Color> rightPanelColorMap;
    engine::Ref<engine::Image> rightPanelBackground;

    utility::Event<> OnBackButtonPress;
    utility::Event<> OnVideoForEnergyRequest;
    utility::Event<> OnVideoForGemsRequest;
    utility::Event<> OnVideoForHealthRequest;
    utility::Event<> OnVideoForPuRequest;

    // The tab that a press on the top bar's resource element opens: energy the energy tab (1),
    // gems the capsule tab (0), heal and revive capsules the items tab (2); none for any other.
    static std::optional<int> TabOfBarElement(int barElementIndex);

    // At once, as the menu does when a resource element opens the shop.
    void SwitchCanvasGroup(int canvasGroupIndex);
    // Nothing when that tab is already shown (or being faded in); the panel's colour follows the
    // tab over the same time.
    void SwitchCanvasGroup(int canvasGroupIndex, float time);
    // Bound to the tab buttons: a switch with the crossfade time.
    void CategoryButtonClick(int canvasGroupIndex);

    // The three purchases: the cost and the amount count from 0; too few gems shows why,
    // otherwise the player is asked first.
    void ManageItemBuy(int gemCost, int itemAmount, bool isRevive);
    void ManageEnergyBuy(int gemCost, int energyRecoverAmount);
    void ManageCapsuleBuy(int gemCost, core::RewardCapsule rewardCapsule);

    // Shows the banner again (the top bar's shop button hid it) and raises OnBackButtonPress.
    void BackButtonAction();

    // The gem offers, one per button.
    void ItemHeal01Purchase();
    void ItemHeal05Purchase();
    void ItemHeal10Purchase();
    void ItemRevive01Purchase();
    void ItemRevive05Purchase();
    void ItetRevive10Purchase();
    void EnergyPackMediumButtonAction();
    void EnergyPackBigButtonAction();
    void CapsulePackSmallButtonAction();
    void CapsulePackMediumButtonAction();
    void CapsulePackBigButtonAction();

    // The video offers: each raises its event (energy only below the cap).
    void ItemHeal01Video() { OnVideoForHealthRequest(); }
    void ItemRevive01Video() { OnVideoForPuRequest(); }
    void GemsTinyButtonAction() { OnVideoForGemsRequest(); }
    void EnergyPackSmallButtonAction();

protected:
    void Start() override;
    // A colour crossfade cut short, by the deactivation or by a show that ends the screen's
    // routines, leaves the panel in the tab's colour.
    void OnDisable() override;
    void OnShow() override;

private:
    engine::Routine CrossfadeLeftPanelColor(engine::Color targetColor, float time);
    void SetPanelColor(engine::Color color);
    void FinishPanelColor();

    engine::Coroutine colorCrossfade;
    std::optional<engine::Color> colorTarget;  // while a colour crossfade runs
};

}  // namespace interface
