/*
 * Measures the frame rate over a period and writes it to a label. Update feeds each frame to
 * CountFrame, which closes the period when its time runs out.
 */
#include "interface/devtools/FPSManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "utility/Format.h"

namespace interface {

float FPSManager::CurrentFPS() {
    const FPSManager* instance = Instance();
    return instance ? instance->currentFps : 0.0f;
}

void FPSManager::Awake() {
    fpsText = gameObject().GetComponentInChildren<engine::Text>(true);
    if (engine::Text* label = fpsText.Get()) label->gameObject().SetActive(!hideInBuild);
}

void FPSManager::Update() {
    if (hideInBuild) return;
    CountFrame(engine::Time::unscaledDeltaTime(), engine::Time::timeScale());
}

void FPSManager::CountFrame(float frameTime, float timeScale) {
    if (!(frameTime > 0)) return;
    // Starts at 0 by default, so the first counted frame gives a figure at once.
    fpsUpdateTimeLeft -= frameTime;
    // Averages rates, not times: at scale 1, frames of 0.02 and 0.04 seconds give (50 + 25) / 2 =
    // 37.5.
    fpsAccumulatedTime += timeScale / frameTime;
    ++fpsFrameCount;
    if (fpsUpdateTimeLeft <= 0) {
        currentFps = fpsAccumulatedTime / static_cast<float>(fpsFrameCount);
        fpsUpdateTimeLeft = fpsUpdatePeriod;
        fpsAccumulatedTime = 0;
        fpsFrameCount = 0;
    }
    ShowRate();
}

void FPSManager::ShowRate() {
    engine::Text* label = fpsText.Get();
    if (!label || (currentFps == shownFps && !label->text().empty())) return;
    label->SetText(utility::Format(FpsFormat, currentFps));
    shownFps = currentFps;
}

}  // namespace interface
