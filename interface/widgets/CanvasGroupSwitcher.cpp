/*
 * Keeps one canvas group among its object's children active and the others hidden. Both public
 * switches check the index first, then either go straight to FinishSwitch or start
 * CrossfadeCanvasGroup, which ends in FinishSwitch too; deactivation during a fade also lands
 * there. FinishSwitch is the one place here that writes activeIndex and raises the event, so
 * during a fade activeIndex still names the old group.
 */
#include "interface/widgets/CanvasGroupSwitcher.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "ui/CanvasGroupExtensions.h"

namespace interface {

// An index counts only children that have a canvas group: if child 0 has none, child 1 is group 0.
// The flag marks the collection as done even when it found nothing, so children added later are
// not picked up.
const std::vector<engine::Ref<engine::CanvasGroup>>& CanvasGroupSwitcher::ChildrenCanvasGroups() {
    if (!collected) {
        collected = true;
        for (const auto& child : gameObject().children())
            if (engine::CanvasGroup* group = child->GetComponent<engine::CanvasGroup>())
                childrenCanvasGroups.emplace_back(group);
    }
    return childrenCanvasGroups;
}

void CanvasGroupSwitcher::Awake() {
    SwitchToCanvasGroup(activeIndex);
}

void CanvasGroupSwitcher::OnDisable() {
    // Deactivation ends the crossfade's routine; the switch it was making still holds.
    if (crossfading) FinishSwitch(crossfadeTarget);
}

bool CanvasGroupSwitcher::IsValidIndex(int index) {
    const int count = static_cast<int>(ChildrenCanvasGroups().size());
    if (index >= 0 && index < count) return true;
    engine::Log::Error("[CanvasGroupSwitcher] " + name() + " has no canvas group " + std::to_string(index) +
                       " (it has " + std::to_string(count) + ").");
    return false;
}

// Unlike IsValidIndex this logs nothing. An activeIndex set out of range in the editor stays so
// after Awake, and the first crossfade then simply has no group to fade out.
engine::CanvasGroup* CanvasGroupSwitcher::GroupAt(int index) {
    const auto& groups = ChildrenCanvasGroups();
    if (index < 0 || index >= static_cast<int>(groups.size())) return nullptr;
    return groups[static_cast<std::size_t>(index)].Get();
}

void CanvasGroupSwitcher::SwitchToCanvasGroup(int targetIndex) {
    if (!IsValidIndex(targetIndex)) return;
    FinishSwitch(targetIndex);
}

void CanvasGroupSwitcher::SwitchToCanvasGroup(int targetIndex, float crossfadeTime) {
    if (!IsValidIndex(targetIndex)) return;
    // An inactive switcher runs no routine: its switch takes effect at once.
    if (!(crossfadeTime > 0) || crossfading || targetIndex == activeIndex || !isActiveAndEnabled()) {
        FinishSwitch(targetIndex);
        return;
    }
    StopAllCoroutines();
    StartCoroutine(CrossfadeCanvasGroup(targetIndex, crossfadeTime));
}

// A switch to the group already active passes through here as well, so listeners hear the event
// again.
void CanvasGroupSwitcher::FinishSwitch(int targetIndex) {
    if (crossfading) {
        crossfading = false;
        StopAllCoroutines();
    }
    const auto& groups = ChildrenCanvasGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (engine::CanvasGroup* group = groups[i].Get()) {
            if (static_cast<int>(i) == targetIndex)
                ui::CanvasGroupExtensions::ShowAndActivate(*group);
            else
                ui::CanvasGroupExtensions::HideAndDeactivate(*group);
        }
    activeIndex = targetIndex;
    OnCanvasGroupSwitched(targetIndex);
}

// Fades by elapsed time: with 0.5 s and frames of 0.125 s, t is 0, 0.25, 0.5 and 0.75, and the
// loop ends at 1 without drawing it, leaving the final state to FinishSwitch.
engine::Routine CanvasGroupSwitcher::CrossfadeCanvasGroup(int targetIndex, float crossfadeTime) {
    crossfading = true;
    crossfadeTarget = targetIndex;
    const engine::Ref<engine::CanvasGroup> from = GroupAt(activeIndex);
    const engine::Ref<engine::CanvasGroup> to = GroupAt(targetIndex);
    if (engine::CanvasGroup* group = from.Get()) ui::CanvasGroupExtensions::DisableAllInteraction(*group);
    if (engine::CanvasGroup* group = to.Get()) ui::CanvasGroupExtensions::DisableAllInteraction(*group);
    float t = 0;
    while (t < 1) {
        if (engine::CanvasGroup* group = from.Get()) group->SetAlpha(1 - t);
        if (engine::CanvasGroup* group = to.Get()) group->SetAlpha(t);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime() / crossfadeTime;
    }
    // Cleared first, so that FinishSwitch does not call StopAllCoroutines from inside the very
    // routine it would stop.
    crossfading = false;
    FinishSwitch(targetIndex);
}

}  // namespace interface
