#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace fight {

class CustomBattleGUI;

// A fill bar of the battle display (life, special gauge). The ratio it shows eases toward the
// ratio it is given: each frame it covers a share of the distance left, but never more than a
// fixed speed, so a heavy hit drains the bar visibly instead of at once. The fill's right anchor
// shows the ratio between an empty and a full position of the bar's frame. A bar at rest disables
// itself and a new ratio enables it again, so a resting bar costs the frame loop nothing.
class GameplayBar : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    float minimumFillX = 0.192f;
    float maximumFillX = 0.992f;
    float maximumFillSpeed = 0.1f;  // ratio per second
    float fillChangeRatio = 0.5f;   // share of the distance left per frame
    float targetFillRatio = 0.0f;
    float currentfillRatio = 0.0f;

    float FillRatio() const { return targetFillRatio; }
    // Kept within 0..1; NaN gives 0.
    void SetFillRatio(float value);
    // The bar shows the ratio at once, without easing.
    void SetFillImmediate(float fillRatio);
    // One frame of easing: from the bar's own Update, or from the battle display, which steps its
    // bars and alert lines together from one frame hook.
    void Tick();

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr int RestingFramesBeforeSleep = 2;
    static constexpr float ArrivedWithin = 0.0001f;

    void Wake();
    void Draw();
    // Kept out of the easing step, which finds the fill's rectangle already looked up.
    [[gnu::noinline]] engine::RectTransform* FindFillRect();

    engine::Ref<engine::RectTransform> fillRect;  // the fill's, found when created
    bool drawn = false;                           // the fill shows currentfillRatio
    int restingFrames = 0;
    friend class CustomBattleGUI;
    CustomBattleGUI* ticker = nullptr;  // the display that steps the bar, if one does
    std::uint32_t tickerBit = 0;        // the bar's place among the display's widgets
};

}  // namespace fight
