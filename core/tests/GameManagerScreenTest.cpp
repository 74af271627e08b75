/*
 * Drives the hub's screenshot request and its screen watch in a simulated engine whose screen
 * size, clock and frames are set by hand. The fixture replaces the capture service with a recorder
 * that notes file paths, and pairs it with a component counting late updates, so a test learns
 * both where a picture went and when in the frame it was asked for. The hub itself comes from a
 * registered template when a test asks for its instance. The watch tests change the screen size,
 * step time and compare what the hub's events and fields report.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemClock.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace core {

// The screen watch is never started by the game; the suite starts it to see what it would do.
struct GameManagerScreenWatch {
    // The coroutine runs up to its first wait inside this call, so a test can read the recorded
    // ratio right after Start without stepping a frame.
    static void Start(GameManager& hub) { hub.StartCoroutine(hub.CheckForScreenChanges()); }
};

namespace {

// Counts the frames whose late update has run: the last thing drawn before a frame ends.
class LateUpdates : public engine::Component {
public:
    int count = 0;

protected:
    void LateUpdate() override { ++count; }
};

// Notes each file it is asked to write, and how many late updates had run by then.
class RecordingCapture : public engine::ScreenCapture {
public:
    explicit RecordingCapture(const LateUpdates& watched) : lateUpdates(watched) {}
    utility::Status SavePng(const std::filesystem::path& file) override {
        files.push_back(file);
        lateUpdatesSeen.push_back(lateUpdates.count);
        std::ofstream(file) << "png";
        return {};
    }
    std::vector<std::filesystem::path> files;
    std::vector<int> lateUpdatesSeen;

private:
    // Held by reference, so the counter has to outlive each SavePng call.
    const LateUpdates& lateUpdates;
};

class HubScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before a test calls Instance(), which builds the hub from the template of
        // this name.
        engine::TemplateRegistry::Register(
            "GameManager", [](engine::GameObject& root) { root.AddComponent<GameManager>(); });
        // The non-zero offset makes a name built from local time differ from one built from UTC.
        engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(
            utility::DateTime(2026, 3, 14, 9, 30, 5), utility::TimeSpan::FromMinutes(60)));
        // Spawned first because the recorder below takes a reference to it.
        lateUpdates = &engine.Spawn<LateUpdates>();
        capture = &static_cast<RecordingCapture&>(
            engine.InstallService<engine::ScreenCapture>(std::make_unique<RecordingCapture>(*lateUpdates)));
        // Copied into a string, since a later setenv may invalidate the pointer getenv returned.
        if (const char* had = std::getenv("XDG_PICTURES_DIR")) previousPictures = had;
        ::setenv("XDG_PICTURES_DIR", pictures.path().c_str(), 1);
    }
    // The template registry and the environment belong to the whole process, so both are put back
    // for the tests that follow.
    void TearDown() override {
        engine::TemplateRegistry::Remove("GameManager");
        if (previousPictures.empty())
            ::unsetenv("XDG_PICTURES_DIR");
        else
            ::setenv("XDG_PICTURES_DIR", previousPictures.c_str(), 1);
    }

    testsupport::TestEngine engine;
    testsupport::TempDirectory pictures;
    LateUpdates* lateUpdates = nullptr;
    RecordingCapture* capture = nullptr;
    std::string previousPictures;
};

TEST(HubScreenshotName, NamesTheSizeAndTheLocalTime) {
    EXPECT_EQ(GameManager::ScreenshotFileName(1280, 720, utility::DateTime(2026, 3, 4, 9, 3, 5)),
              "Screenshot 1280x720 20260304-090305.png");
}

TEST_F(HubScreen, AScreenshotIsTakenAtTheEndOfTheFrameInThePicturesFolder) {
    engine::Screen::SetSize(1280, 720);
    // Brings the late-update count to 1 before the request, so the 2 expected below can only come
    // from the frame after it.
    engine.Step(1.0f / 60);
    GameManager::Instance()->TakeScreenshot();
    EXPECT_TRUE(capture->files.empty());  // not before the frame has been drawn
    engine.Step(1.0f / 60);
    ASSERT_EQ(capture->files.size(), 1u);
    EXPECT_EQ(capture->lateUpdatesSeen[0], 2);  // after the whole of the next frame
    // 09:30:05 UTC is 10:30:05 at the device's offset of one hour.
    EXPECT_EQ(capture->files[0], pictures.path() / "Screenshot 1280x720 20260314-103005.png");
    // One request gives one picture: a further frame must add no file.
    engine.Step(1.0f / 60);
    EXPECT_EQ(capture->files.size(), 1u);
}

// The variable names a folder that does not exist, which sends the file to the data directory. No
// size is set here, so 1920x1080 is what the test engine starts with.
TEST_F(HubScreen, WithoutAPicturesFolderTheScreenshotGoesToTheDataDirectory) {
    ::setenv("XDG_PICTURES_DIR", (pictures.path() / "missing").c_str(), 1);
    GameManager::Instance()->TakeScreenshot();
    engine.Step(1.0f / 60);
    ASSERT_EQ(capture->files.size(), 1u);
    EXPECT_EQ(capture->files[0].parent_path(), engine.DataDirectory());
    EXPECT_EQ(capture->files[0].filename(), "Screenshot 1920x1080 20260314-103005.png");
}

TEST_F(HubScreen, WithNothingToDrawTheScreenTheScreenshotIsAnError) {
    engine.RemoveService<engine::ScreenCapture>();
    testsupport::LogCapture log(true);
    GameManager::Instance()->TakeScreenshot();
    engine.Step(1.0f / 60);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The screenshot cannot be taken"));
}

// Starting the watch fills in ratio and orientation at once, so 0 and Unknown after three seconds
// show that it never ran.
TEST_F(HubScreen, TheScreenWatchIsNeverStartedByTheHub) {
    GameManager* hub = GameManager::Instance();
    int changes = 0;
    const utility::Connection watching = hub->OnScreenAspectRatioChanged.Subscribe([&](float) { ++changes; });
    engine.Step(1.0f / 60);
    engine::Screen::SetSize(1080, 1920);
    engine.RunFor(3, 0.25f);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(hub->currentAspectRatio, 0.0f);
    EXPECT_EQ(hub->currentOrientation, engine::ScreenOrientation::Unknown);
}

// Start records 1920/1080 and landscape without raising an event. After the turn, 0.75 s of steps
// stay silent; 0.5 s more makes 1.25 s, past the one-second interval, and each event arrives once,
// with 1080/1920 = 0.5625 and portrait.
TEST_F(HubScreen, TheScreenWatchRaisesEachChangeOnceAfterASecond) {
    GameManager* hub = GameManager::Instance();
    std::vector<float> ratios;
    std::vector<engine::ScreenOrientation> orientations;
    const utility::Connection onRatio =
        hub->OnScreenAspectRatioChanged.Subscribe([&](float ratio) { ratios.push_back(ratio); });
    const utility::Connection onOrientation = hub->OnScreenOrientationChanged.Subscribe(
        [&](engine::ScreenOrientation orientation) { orientations.push_back(orientation); });
    GameManagerScreenWatch::Start(*hub);
    EXPECT_FLOAT_EQ(hub->currentAspectRatio, 1920.0f / 1080.0f);
    EXPECT_EQ(hub->currentOrientation, engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetSize(1080, 1920);
    engine.RunFor(0.75, 0.25f);
    EXPECT_TRUE(ratios.empty());
    engine.RunFor(0.5, 0.25f);
    ASSERT_EQ(ratios.size(), 1u);
    EXPECT_FLOAT_EQ(ratios[0], 1080.0f / 1920.0f);
    EXPECT_EQ(orientations, std::vector<engine::ScreenOrientation>{engine::ScreenOrientation::Portrait});
    EXPECT_EQ(hub->currentOrientation, engine::ScreenOrientation::Portrait);
    // Further checks at an unchanged size must raise nothing again.
    engine.RunFor(2, 0.25f);
    EXPECT_EQ(ratios.size(), 1u);
}

}  // namespace
}  // namespace core
