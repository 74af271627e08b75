#pragma once

#include <cstdint>
#include <optional>

#include "core/model/RewardCapsuleItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "ui/Popup.h"
#include "utility/Event.h"

namespace core {
class PersistentData;
}

namespace interface {

class CharacterButton;

// One item of an opened capsule: gems, energy, heal or revive capsules, or a hero drawn from the
// whole catalogue (an unlocked one turns into levels, or into gems at level 5).
//
// The capsule was paid for, so its item is granted however the dialog goes: by its accept, or by
// any other close.
class RewardCapsuleItemPopup : public ui::Popup {
public:
    static constexpr std::int32_t MaxLevel = 5;
    static constexpr const char* RepeatedHeroTitleKey = "Popup.RepeatedHero.Title";
    static constexpr const char* RepeatedHeroCaptionKey = "Popup.RepeatedHero.Caption";

    // Editor data of the template.
    std::optional<engine::Sprite> energyIcon;
    std::optional<engine::Sprite> healIcon;
    std::optional<engine::Sprite> plutoniumIcon;
    // The hero's picture with its level stars; never responsive.
    engine::Ref<CharacterButton> characterButton;
    engine::Ref<engine::GameObject> rewardItemGroup;
    engine::Ref<engine::GameObject> gemGroup;
    engine::Ref<engine::Text> generalRewardAmount;
    engine::Ref<engine::Image> generalRewardIcon;
    engine::Ref<engine::Text> gemRewardAmount;

    // The item shown, and for a hero item the hero drawn and its level (none drawn: -1).
    std::optional<core::RewardCapsuleItem> rewardCapsuleItem;
    std::int32_t rewardedCharacterIdentifier = -1;
    std::int32_t rewardedCharacterLevel = 0;

    // Shows the item (drawing the hero of a hero item) and grants it on accept.
    void ObtainRewardItem(const core::RewardCapsuleItem& item);
    // Grants the item once, saves, redraws the top bar and closes.
    void GiveReward();

    // Grants an item as its dialog would, without one: a capsule whose item dialog cannot be made
    // still gives every item. Saves and redraws.
    static void GrantWithoutDialog(const core::RewardCapsuleItem& item);

    // The gems a hero item gives instead of a hero already at level 5, by the item's level.
    static std::int32_t RepeatedHeroGems(std::int32_t itemLevel);
    // A hero of the catalogue, every one alike (unlocked ones too); none without a catalogue.
    static std::optional<std::int32_t> DrawCharacter();
    // Adds the item to the record; a hero item goes to `character`. Returns the gems a repeated
    // level-5 hero gave instead (0 for every other outcome).
    static std::int32_t Apply(core::PersistentData& record, const core::RewardCapsuleItem& item,
                              std::int32_t character);

protected:
    void OnCreated() override;
    // Any close grants the item not yet granted.
    void ClosingAction() override;

private:
    // Grants once; the rest of the dialog's life it does nothing.
    void Grant();
    static void Announce(std::int32_t gems);

    bool granted = false;
    utility::Connection acceptGrant;
};

}  // namespace interface
