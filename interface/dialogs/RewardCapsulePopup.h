#pragma once

#include <cstddef>

#include "core/model/RewardCapsule.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/resources/NamedHandle.h"
#include "platform/engine/ui/Vector.h"
#include "ui/Popup.h"

namespace interface {

class RewardCapsuleItemPopup;
class RewardCapsuleOpening;

// Opens a reward capsule: its model turns for 2 s, then one item dialog after another, each once
// the one before has gone; after the last the capsule dialog closes. The opener sets the capsule
// right after the dialog is made.
//
// The opening runs on an object of its own (RewardCapsuleOpening), kept across scene loads, so a
// capsule dialog closed early still gives every item of the capsule it was paid for.
class RewardCapsulePopup : public ui::Popup {
public:
    static constexpr float ModelSeconds = 2.0f;
    static constexpr engine::Vector3 ModelPosition{0, -0.25f, 0.75f};
    static constexpr float ModelScale = 0.2f;

    // Editor data: the template of the capsule model.
    engine::ObjectTemplate capsuleTemplate;
    // The model placed at creation, gone after 2 s.
    engine::Ref<engine::GameObject> capsuleInstance;

    const core::RewardCapsule& RewardCapsule() const { return rewardCapsule; }
    // Before the model has gone, or the items shown are those of the capsule set then.
    void SetRewardCapsule(core::RewardCapsule capsule);

    RewardCapsuleOpening* Opening() const { return opening.Get(); }

protected:
    void OnCreated() override;

private:
    friend class RewardCapsuleOpening;
    void Finish() { Close(); }

    core::RewardCapsule rewardCapsule;
    engine::Ref<RewardCapsuleOpening> opening;
};

// The opening of one capsule: the items in order, each through its item dialog, or granted at
// once when no item dialog can be made. Removes itself after the last.
class RewardCapsuleOpening : public engine::Component {
public:
    RewardCapsuleOpening(engine::Ref<RewardCapsulePopup> capsuleDialog,
                         engine::Ref<engine::GameObject> model);

    core::RewardCapsule capsule;

    // The items given so far, and the item dialog shown now (none between items).
    std::size_t ItemsGiven() const { return itemsGiven; }
    RewardCapsuleItemPopup* CurrentItemDialog() const;

protected:
    void Start() override;

private:
    engine::Routine Open();

    engine::Ref<RewardCapsulePopup> dialog;
    engine::Ref<engine::GameObject> capsuleModel;
    engine::Ref<RewardCapsuleItemPopup> currentItem;
    std::size_t itemsGiven = 0;
};

}  // namespace interface
