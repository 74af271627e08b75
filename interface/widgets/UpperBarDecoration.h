#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/BaseDecoration.h"
#include "utility/Event.h"

namespace core {
class PersistentData;
}

namespace interface {

// The menu's resource bar over every screen but the first: energy as a filled bar with its count
// and the time to the next unit, the gems, the heal and revive capsules, a settings and a shop
// button. It reads the player record and never writes it; whoever changes a resource calls
// UpdateUI, and the bar redraws itself every second of game time as well.
//
// A redraw with nothing changed writes no text, so a steady menu frame allocates nothing.
class UpperBarDecoration : public ui::BaseDecoration {
public:
    static constexpr const char* TemplateName = "UpperBarDecoration";
    // Energy recharges below this level, whatever the maximum drawn.
    static constexpr std::int32_t RechargeLimit = 10;
    static constexpr float RedrawInterval = 1.0f;

    // Editor data: the energy bar's fill and the labels.
    engine::Ref<engine::RectTransform> energyBarFill;
    engine::Ref<engine::Text> energyBarText;
    engine::Ref<engine::Text> energyBarTime;
    engine::Ref<engine::Text> gemDisplayText;
    engine::Ref<engine::Text> reviveAmountText;
    engine::Ref<engine::Text> healAmountText;

    // A resource element was pressed, with its index (0 to 3: energy, gems, heal, revive capsules).
    utility::Event<std::int32_t> OnBarElementButtonPressed;
    utility::Event<> OnSettingsButtonPressed;
    utility::Event<> OnShopButtonPressed;

    std::int32_t CurrentEnergy() const { return currentEnergy; }
    void SetCurrentEnergy(std::int32_t value);
    std::int32_t MaximumEnergy() const { return maximumEnergy; }
    // Clamped to 0 or more, as are the counts below.
    void SetMaximumEnergy(std::int32_t value);
    std::int32_t CurrentGems() const { return currentGems; }
    void SetCurrentGems(std::int32_t value);
    std::int32_t CurrentHeals() const { return currentHeals; }
    void SetCurrentHeals(std::int32_t value);
    std::int32_t CurrentRevives() const { return currentRevives; }
    void SetCurrentRevives(std::int32_t value);
    // The share of the bar filled: 1 with a maximum of 0 or less, else the energy over the maximum
    // within 0..1.
    float CurrentEnergyRatio() const;

    // Draws the record's energy, gems and capsules.
    void UpdateUI();

    // Bound to each resource element's button with its index.
    void BarElementButtonAction(std::int32_t buttonIndex);
    void SettingsButtonAction();
    // Hides the banner advertisement first.
    void ShopButtonAction();

    // Shown on every screen but the navigator's first.
    bool VisibleInScreen(int screenIndex) override;

protected:
    void OnCreated() override;
    // The regular redraw runs while the bar is active, from one second after it starts.
    void OnEnable() override;

private:
    void UpdateEnergyBar();
    void UpdateConsumableItemDisplays();
    void DrawGems();
    // The seconds to the next unit of energy, from the record.
    std::int32_t SecondsToRecharge();
    core::PersistentData* Record();
    engine::Routine StartUpdatingRegularly();

    std::int32_t currentEnergy = 0;
    std::int32_t maximumEnergy = 10;
    std::int32_t currentGems = 0;
    std::int32_t currentRevives = 0;
    std::int32_t currentHeals = 0;
    bool missingHubLogged = false;
};

}  // namespace interface
