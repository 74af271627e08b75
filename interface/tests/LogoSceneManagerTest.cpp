/*
 * Tests the logo scene, in which an overlay fades out while a warning text fades in and the main
 * menu is loaded afterwards. The fixture builds the controller with two linear five-second curves,
 * and the tests advance the engine frame by frame. Colours are compared at exact points in time,
 * so the number of steps taken is part of each expectation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/menu/LogoSceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/AnimationCurve.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "testsupport/TestEngine.h"

using interface::LogoSceneManager;

namespace {

constexpr float Frame = 1.0f / 16.0f;  // exact in binary: 80 frames make 5 s to the bit

class LogoScene : public ::testing::Test {
protected:
    LogoScene() {
        // The next scene must be known to the registry, or the load at the end would have nothing
        // to open.
        engine::SceneRegistry::Register(LogoSceneManager::NextScene, 2, [](engine::Scene&) {});
        engine::GameObject& root = engine.CreateGameObject("Logo");
        // Inactive until the images, texts and curves are assigned, so the controller's routine
        // starts with all of them in place.
        root.SetActive(false);
        overlay = &root.AddChild("Overlay").AddComponent<engine::Image>();
        warning = &root.AddChild("Warning").AddComponent<engine::Text>();
        auto& controller = root.AddComponent<LogoSceneManager>();
        controller.fadingImage = overlay;
        controller.warningText = warning;
        // The curve falls from 1 at 0 s to 0 at 5 s, and the warning's rises the opposite way.
        controller.fadingCurve = engine::AnimationCurve::Linear(0, 1, 5, 0);
        controller.warningFadingCurve = engine::AnimationCurve::Linear(0, 0, 5, 1);
        // A middle grey at half alpha differs from every value the routine writes first, so a
        // premature change would be noticed.
        overlay->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
        root.SetActive(true);
    }
    ~LogoScene() override { engine::SceneRegistry::Clear(); }

    bool MenuRequested() const {
        const std::vector<std::string>& requests = engine.sceneLoadRequests();
        return std::find(requests.begin(), requests.end(), LogoSceneManager::NextScene) != requests.end();
    }

    testsupport::TestEngine engine;
    engine::Image* overlay = nullptr;
    engine::Text* warning = nullptr;
};

// The controller wakes outside a frame here, so its one frame of waiting is the next step.
TEST_F(LogoScene, WaitsAFrameThenFadesAlongTheCurvesInGameTime) {
    EXPECT_EQ(overlay->color().a, 0.5f) << "nothing is set before the routine's first frame";
    engine.Step(Frame);
    // One frame of 1/16 s is 0.0125 of the five seconds, so the overlay stands at 0.9875 and the
    // warning at 0.0125.
    EXPECT_FLOAT_EQ(overlay->color().a, 1.0f - Frame / 5.0f);
    EXPECT_FLOAT_EQ(warning->color().a, Frame / 5.0f);
    EXPECT_EQ(overlay->color().r, 0.0f);
    EXPECT_EQ(warning->color().r, 1.0f);

    // With the step above this makes 40 frames, or 2.5 s, which is half of both curves.
    for (int i = 0; i < 39; ++i) engine.Step(Frame);
    EXPECT_FLOAT_EQ(overlay->color().a, 0.5f);
    EXPECT_FLOAT_EQ(warning->color().a, 0.5f);
}

TEST_F(LogoScene, LoadsTheMainMenuTheFrameAfterTheFiveSecondsAreReached) {
    for (int i = 0; i < 80; ++i) engine.Step(Frame);
    EXPECT_FLOAT_EQ(overlay->color().a, 0.0f);
    EXPECT_FLOAT_EQ(warning->color().a, 1.0f);
    // At frame 80 the curves have reached their ends, but the request comes one frame later, so
    // the final picture is drawn first.
    EXPECT_FALSE(MenuRequested());
    engine.Step(Frame);
    EXPECT_TRUE(MenuRequested());
    EXPECT_EQ(engine.activeScene().name(), LogoSceneManager::NextScene);
}

}  // namespace
