#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/RectTransform.h"

namespace interface {

// Repairs a layout rectangle that a layout pass left with NaN in it: while enabled, every 0.4 s of
// game time, a NaN size becomes (2544, 0) and a NaN position puts the rectangle back at zero.
class PositionFixer : public engine::Component {
public:
    static constexpr float CheckInterval = 0.4f;
    static constexpr engine::Vector2 RepairedSize{2544, 0};

    engine::Ref<engine::RectTransform> rectTrans;

    // One check, as the timed one does it.
    void FixNow();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FixingCheck();

    engine::Coroutine check;
};

}  // namespace interface
