/*
 * Chooses between two tints that differ only in alpha, 0.75 or 0.25.
 */
#include "fight/hud/TouchButtonAdapter.h"

namespace fight {

void TouchButtonAdapter::SetButtonEnabled(bool enabled) {
    if (fightengine::ButtonSpriteAnimator* animator = buttonAnimator.Get())
        animator->SetNeutralColor(enabled ? EnabledTint : DisabledTint);
}

}  // namespace fight
