#pragma once

#include "platform/engine/ui/CanvasGroup.h"

namespace ui {

// Showing and hiding canvas groups together with their input.
struct CanvasGroupExtensions {
    static void ShowAndActivate(engine::CanvasGroup& group) {
        group.SetAlpha(1);
        EnableAllInteraction(group);
    }
    static void HideAndDeactivate(engine::CanvasGroup& group) {
        group.SetAlpha(0);
        DisableAllInteraction(group);
    }
    // The alpha is kept: an invisible group can still take input.
    static void EnableAllInteraction(engine::CanvasGroup& group) {
        group.SetInteractable(true);
        group.SetBlocksRaycasts(true);
    }
    static void DisableAllInteraction(engine::CanvasGroup& group) {
        group.SetInteractable(false);
        group.SetBlocksRaycasts(false);
    }

    CanvasGroupExtensions() = delete;
};

}  // namespace ui
