#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace core {
class GameTeam;
}

namespace interface {

class TeamCharacterDisplay;
class TeamCharacterHealthBar;

// The team of three heroes: three slots, each followed by a health bar when the panel is made
// with bars (the chapter map) or alone (the team pick screen). The slots and bars are made anew
// by every CreateControls.
class TeamPanel : public engine::Component {
public:
    static constexpr const char* TemplateName = "TeamPanel";
    static constexpr int SlotCount = 3;

    // Editor data: the object templates of a slot and of a bar.
    std::string teamCharacterDisplayTemplate;
    std::string teamCharacterHealthBarTemplate;
    // Made by the last CreateControls, in order; no bars when it was made without.
    std::vector<engine::Ref<TeamCharacterDisplay>> teamCharacterDisplays;
    std::vector<engine::Ref<TeamCharacterHealthBar>> teamCharacterHealthBars;

    // Destroys the panel's children (at the end of the frame) and makes three slots, not
    // responsive and without stars, each followed by its bar when asked. A template that cannot
    // be made leaves its controls out, with the engine's error in the log.
    void CreateControls(bool withEnergyBars);
    // An index outside the list throws IndexOutOfRangeException.
    TeamCharacterDisplay& GetCharacterDisplay(int index) const;
    TeamCharacterHealthBar& GetCharacterHealthBar(int index) const;
    int TeamCharacterDisplayCount() const { return static_cast<int>(teamCharacterDisplays.size()); }
    int TeamCharacterHealthBarCount() const { return static_cast<int>(teamCharacterHealthBars.size()); }

    void SetControlsResponsive(bool value);
    // Toggles on the slots of that hero and off every other; a slot that stands for nobody is
    // toggled off.
    void ToggleCharacterDisplay(std::int32_t characterIdentifier);

    // Shows the story team from the hub's catalogue and record: slot i links member i's hero with
    // its portrait and level, bar i its identifier and health ratio. Slots and bars beyond the
    // team's members stand for nobody and are hidden, so a team of fewer than three shows only its
    // members. A hero the catalogue lacks is logged; its slot shows no portrait and stands for
    // nobody, while its bar still refers to it.
    void ShowTeam(const core::GameTeam& team);

private:
    static void ClearSlot(TeamCharacterDisplay& slot);
};

}  // namespace interface
