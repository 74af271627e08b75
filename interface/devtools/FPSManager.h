#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "ui/Singleton.h"

namespace interface {

// The frames-per-second overlay: the mean of the time scale over the real frame time across each
// update period, shown with two decimals. A frame that took no time at all gives no figure and is
// left out, so the mean never becomes infinite.
class FPSManager : public ui::Singleton<FPSManager> {
public:
    static constexpr ui::TemplateAttribute Template{"FPSManager", true};
    static constexpr const char* FpsFormat = "FPS: {0:0.00}";

    // Editor data.
    bool hideInBuild = false;
    float fpsUpdatePeriod = 1;
    float fpsUpdateTimeLeft = 0;
    float fpsAccumulatedTime = 0;
    float currentFps = 0;
    std::int32_t fpsFrameCount = 0;
    engine::Ref<engine::Text> fpsText;

    // The last computed rate of the one instance; 0 when there is none.
    static float CurrentFPS();

    // One frame that took `frameTime` real seconds at `timeScale` (Update passes the engine's).
    void CountFrame(float frameTime, float timeScale);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowRate();

    // What the label holds, so a steady rate writes no new text.
    float shownFps = -1;
};

}  // namespace interface
