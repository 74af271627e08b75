#pragma once

#include <cstdint>

#include "core/model/RewardSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/Popup.h"
#include "utility/Event.h"

namespace core {
class PersistentData;
}

namespace interface {

// Lists a story reward (energy, gems, revive and heal capsules) and grants it when it closes,
// whichever button closes it. Energy goes through the recharge, so it stays within 0..25.
class RewardObtainedPopup : public ui::Popup {
public:
    // Editor data of the template: one group per kind, shown only with a count above 0.
    engine::Ref<engine::GameObject> energyGroup;
    engine::Ref<engine::GameObject> gemGroup;
    engine::Ref<engine::GameObject> plutoniumGroup;
    engine::Ref<engine::GameObject> healthGroup;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Text> plutoniumText;
    engine::Ref<engine::Text> healthText;

    // The counts granted on closing.
    std::int32_t energyAmount = 0;
    std::int32_t gemAmount = 0;
    std::int32_t puAmount = 0;
    std::int32_t healthAmount = 0;

    // Raised on closing with the record, after the set is added and before the save: what the
    // opener keeps with the grant (a collected reward node, a chapter's completion) goes into the
    // same save, so that no ending of the game keeps one without the other.
    utility::Event<core::PersistentData&> OnGranting;

    void ShowRewardSet(const core::RewardSet& set);

protected:
    void ClosingAction() override;
};

}  // namespace interface
