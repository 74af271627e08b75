#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "utility/Event.h"

namespace interface {

// Shows one of its children's canvas groups at a time (the shop's tabs), at once or by a
// crossfade. The shown group takes input; the others are invisible and take none, and during a
// crossfade neither of the two groups takes input.
//
// The group shown is always the one asked for last: a switch made during a crossfade ends that
// crossfade, and a crossfade cut short by the switcher's deactivation is finished at once.
class CanvasGroupSwitcher : public engine::Component {
public:
    // Editor data: the group shown at creation.
    int activeIndex = 0;
    bool crossfading = false;

    // Raised with the new active index once a switch has taken effect.
    utility::Event<int> OnCanvasGroupSwitched;

    int ActiveIndex() const { return activeIndex; }
    // The index being shown: the crossfade's target while one runs, else the active index.
    int ShownIndex() const { return crossfading ? crossfadeTarget : activeIndex; }
    // The canvas groups of the direct children, in sibling order, collected on first use and kept.
    const std::vector<engine::Ref<engine::CanvasGroup>>& ChildrenCanvasGroups();

    // At once. An index outside the groups is logged and changes nothing.
    void SwitchToCanvasGroup(int targetIndex);
    // By a crossfade of `crossfadeTime` seconds of game time; at once when the time is not above
    // 0, a crossfade is running or the target is already active.
    void SwitchToCanvasGroup(int targetIndex, float crossfadeTime);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine CrossfadeCanvasGroup(int targetIndex, float crossfadeTime);
    bool IsValidIndex(int index);
    engine::CanvasGroup* GroupAt(int index);
    void FinishSwitch(int targetIndex);

    std::vector<engine::Ref<engine::CanvasGroup>> childrenCanvasGroups;
    bool collected = false;
    int crossfadeTarget = 0;
};

}  // namespace interface
