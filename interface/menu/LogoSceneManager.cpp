/*
 * Fades the logo scene and then loads the menu, all in one coroutine that Awake starts and that
 * advances once a frame.
 */
#include "interface/menu/LogoSceneManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace interface {

void LogoSceneManager::Awake() {
    StartCoroutine(StartFadingAndLoadingOfNextScene());
}

engine::Routine LogoSceneManager::StartFadingAndLoadingOfNextScene() {
    co_await engine::NextFrame();
    float t = 0;
    do {
        // Time is added before the curves are read, so the first colours belong to one frame's
        // time, not to 0.
        t += engine::Time::deltaTime();
        if (engine::Image* overlay = fadingImage.Get()) overlay->SetColor({0, 0, 0, fadingCurve.Evaluate(t)});
        if (engine::Text* warning = warningText.Get())
            warning->SetColor({1, 1, 1, warningFadingCurve.Evaluate(t)});
        co_await engine::NextFrame();
    } while (t < FadeSeconds);
    engine::Engine::Current().LoadScene(NextScene);
}

}  // namespace interface
