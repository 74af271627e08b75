#pragma once

#include <cstdint>
#include <string>

#include "interface/screens/HeroRosterScreen.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Text.h"
#include "utility/Event.h"

namespace interface {

// Every hero of the catalogue, locked ones as black silhouettes, with the selected hero's level,
// experience and profile, and the unlock of a locked hero.
class CollectionScreen : public HeroRosterScreen {
public:
    static constexpr engine::Color UnlockedPortraitColor{1, 1, 1, 1};
    static constexpr engine::Color LockedPortraitColor{0, 0, 0, 1};

    // Editor data.
    engine::Ref<engine::Text> levelInfoText;
    engine::Ref<engine::Text> descriptionInfoText;
    engine::Ref<engine::Button> unlockButton;

    // The selected hero; -1 when none.
    std::int32_t selectedCharacterIdentifier = -1;

    utility::Event<std::int32_t> OnUnlockButtonPress;
    utility::Event<> OnBackButtonPress;

    void BackButtonAction();
    // Raises nothing without a selected hero.
    void UnlockButtonAction();
    // A tile press, and the menu's way to show a hero's new state after the unlock dialog.
    void OnCharacterButtonPressed(core::GameCharacter& hero);

    // The profile of a hero by its name: its own texts when the table has them, else the generic
    // ones, the profile and its story parted by a blank line.
    static std::string ProfileText(const std::string& heroName);

protected:
    void OnShow() override;
    bool ListsLockedHeroes() const override { return true; }
    void OnTilePressed(core::GameCharacter& hero) override { OnCharacterButtonPressed(hero); }
    void DecorateTile(engine::GameObject& tile, core::GameCharacter& hero) override;
    void DecorateMaterial(engine::Material& material, std::int32_t characterId) override;

private:
    static bool IsUnlocked(std::int32_t characterId);
};

}  // namespace interface
