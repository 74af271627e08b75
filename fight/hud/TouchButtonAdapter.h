#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Color.h"
#include "platform/fightengine/TouchControlsRig.h"

namespace fight {

// The tint of one special-move touch button: bright while the special gauge pays for its move,
// faint while it does not. Only the tint changes; the button stays usable, and whether the move
// comes out is the fight's decision.
class TouchButtonAdapter : public engine::Component {
public:
    static constexpr engine::Color EnabledTint{0.75f, 0.75f, 0.75f, 0.75f};
    static constexpr engine::Color DisabledTint{0.75f, 0.75f, 0.75f, 0.25f};

    engine::Ref<fightengine::ButtonSpriteAnimator> buttonAnimator;

    void SetButtonEnabled(bool enabled);
};

}  // namespace fight
