/*
 * Plays the game's start-up from its first scene on a throwaway data directory and checks where it
 * ends up and what it leaves on disk. The shared fixture swaps in a manual clock and a time server
 * that cannot answer, then steps frames until the scene with build index 1 is active. Most cases
 * prepare the surroundings first (device language, a save file, a failing cloud or bundle host),
 * since start-up reads them on its way through. Saves are judged by reading the file or cloud back
 * after enough game time for a timed save. The last two suites skip the scenes and feed the
 * offline energy credit directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include "content/Scenes.h"
#include "content/tests/ScenarioSupport.h"
#include "core/GameManager.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "core/services/TimeManagerResult.h"
#include "core/startup/IBannerControl.h"
#include "core/startup/Preloader.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/SaveReader.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Json.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/ads/AdsService.h"
#include "platform/services/games/CloudStore.h"
#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "utility/DateTimeExtensions.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole game on a fresh data directory, started from its first scene on the manual clock.
class StartupScenario : public ::testing::Test {
protected:
    // Runs after the members are built, so the engine already exists when content is registered
    // and the clock and settings are replaced. All of it has to be in place before a scene loads,
    // as start-up looks up the content and asks for the time.
    StartupScenario() {
        content::RegisterAll();
        engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(start));
        // The time server is unreachable: the device clock answers at once.
        engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
        // A UDP port nobody listens on, so no real server's time can get into the results and the
        // manual clock stays the one source of the date.
        engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
    }
    // The captured log is printed for a failed test alone, and before Shutdown, so the lines shown
    // last are those the scenario itself produced. The members outlive this body, which keeps the
    // log capture in place while the engine shuts down.
    ~StartupScenario() override {
        if (HasFailure())
            for (const auto& [type, message] : log.Messages())
                std::cerr << engine::LogTypeName(type) << ": " << message << "\n";
        engine.Shutdown();
    }

    // Loads build index 0 and runs a single frame, which leaves the scene active for a test to
    // inspect. Anything start-up should find, such as a save file or a device language, must be
    // set before this call.
    void StartFirstScene() {
        engine.LoadScene(0);
        engine.Step(Frame);
    }
    // Bundle files are read on worker threads: give them real time between frames.
    bool RunUntil(const std::function<bool()>& condition) {
        // The limit is 20 s of real time, not game time, because the work waited for runs on other
        // threads. The condition is tested before the deadline and before each frame: one that
        // already holds costs no frame, and one met by the last frame still counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Step(Frame);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Game time with the time service's socket answers let in between frames.
    void RunWithWorkers(double seconds) {
        // Counts game time in frames: 31 s at 1/30 s is about 930 steps. Each is followed by a
        // sleep of at least 100 microseconds, so the whole run takes around a tenth of a second of
        // real time or more.
        for (double t = 0; t < seconds; t += Frame) {
            engine.Step(Frame);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    bool RunUntilLogoScene() {
        // Build index 1 is the scene start-up hands over to, so reaching it means that the load or
        // creation of the record is over.
        return RunUntil([&] { return engine.activeScene().buildIndex() == 1; });
    }
    fs::path SaveFile() const {
        // The adapter's own default name is used, so a file planted here is the one start-up
        // opens.
        return engine.DataDirectory() / VorquelEntity::StandaloneEncryptedStorageAdapter::DefaultFileName;
    }
    static VorquelEntity::PlayerRecordStorage* Records() {
        return VorquelEntity::PlayerRecordStorage::Find();
    }

    static constexpr float Frame = 1.0f / 30.0f;
    // A fixed UTC moment on a whole second, so that converting its milliseconds to seconds in the
    // credit tests loses nothing.
    const utility::DateTime start{2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc};
    // Work in flight (bundle reads, the time service's socket) gets up to 50 ms of real time per
    // frame, as the game's own headless runner gives it, so a loaded machine cannot race past it.
    static engine::EngineOptions PacedOptions() {
        // Static because it is called from a member initializer, before the fixture object is
        // complete.
        engine::EngineOptions options;
        options.paceAsyncWork = true;
        options.asyncWaitPerFrame = 0.05;
        return options;
    }
    // Members are built in the order they are declared and destroyed in reverse: the log capture
    // comes after the engine and goes before it.
    testsupport::TestEngine engine{PacedOptions()};
    testsupport::LogCapture log{true};
};

// One device language and the language code that both the new record and the localization should
// end up with.
struct DeviceCase {
    const char* name;
    engine::SystemLanguage device;
    const char* language;
};

class StartupFirstStart : public StartupScenario, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(StartupFirstStart, DownloadsMakesARecordInTheDeviceLanguageAndMovesOn) {
    // Set before the first scene starts, because the new record takes its language from the device
    // while start-up runs.
    engine.application().systemLanguage = GetParam().device;
    StartFirstScene();
    ASSERT_EQ(engine.activeScene().name(), "Preloader");
    ASSERT_TRUE(RunUntilLogoScene()) << "start-up never reached build index 1";
    EXPECT_EQ(engine.activeScene().name(), content::LogoSceneName);

    EXPECT_TRUE(log.Contains("No saved game data found."));
    // The downloader's tag appears in the log when a definition fails to load, as the retry test
    // shows, so its absence means that the bundles came through without an error.
    EXPECT_FALSE(log.Contains("[BundleDownloader]"));
    core::GameManager* hub = core::GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->PersistentData().language, GetParam().language);
    EXPECT_EQ(core::Localization::CurrentLanguage(), GetParam().language);
    ASSERT_NE(Records(), nullptr);
    EXPECT_FALSE(Records()->AreSavesHeldBack());

    // The chronometer's first save, 30 s on, writes the new record.
    RunWithWorkers(31.0);
    // Read back through the game's own reader, because the file is stored encrypted and cannot be
    // parsed as it lies on disk.
    const auto stored = VorquelEntity::SaveReader::Read(engine.DataDirectory());
    ASSERT_TRUE(stored.Ok()) << stored.Error();
    const auto json = engine::ParseJson(*stored);
    ASSERT_TRUE(json.Ok()) << json.Error();
    EXPECT_EQ((*json)["language"].get<std::string>(), GetParam().language);
}

// French stands for a device language the game does not offer: the record falls back to \"en\"
// instead of storing a code without texts.
INSTANTIATE_TEST_SUITE_P(Devices, StartupFirstStart,
                         ::testing::Values(DeviceCase{"SpanishDevice", engine::SystemLanguage::Spanish, "es"},
                                           DeviceCase{"EnglishDevice", engine::SystemLanguage::English, "en"},
                                           DeviceCase{"FrenchDevice", engine::SystemLanguage::French, "en"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(StartupScenario, AFailedDownloadOffersARetryAndTheNextPassGoesOn) {
    // Each request gets a 503 with an empty body, so the pass fails quickly on an answer and does
    // not have to wait for a timeout. The address must be set before the first scene begins its
    // download.
    testsupport::HttpTestServer unavailable(testsupport::HttpTestServer::Always(503, ""));
    engine::Settings::SetString(core::DynamicAssetManager::BundleBaseSetting, unavailable.BaseUrl());
    StartFirstScene();

    ui::MessageBoxPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // The popup manager may not exist in the first frames, so both it and the dialog are
        // looked up afresh until the dialog is there.
        ui::PopupManager* popups = ui::PopupManager::Instance();
        popup = popups ? popups->GetPopup<ui::MessageBoxPopup>() : nullptr;
        return popup != nullptr;
    }));
    EXPECT_EQ(popup->TitleText(), core::Preloader::RetryTitle);
    EXPECT_EQ(popup->CaptionText(), core::Preloader::RetryCaption);
    EXPECT_EQ(popup->ButtonText(), core::Preloader::RetryButton);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[BundleDownloader] A definition could not be loaded: "))
        << "the reason of the failure is logged";

    // The dialog stays until it is answered; the game waits in the first scene.
    engine.RunFor(5.0, Frame);
    EXPECT_EQ(engine.activeScene().buildIndex(), 0);
    const engine::GameObject* labelObject = engine.Find("Canvas/LoadingText");
    ASSERT_NE(labelObject, nullptr);
    EXPECT_EQ(labelObject->GetComponent<engine::Text>()->text(), "Loading 0%...");

    // The working address goes back before the click, since accepting the dialog starts the next
    // pass and that pass would otherwise meet the 503 again.
    engine::Settings::SetString(core::DynamicAssetManager::BundleBaseSetting,
                                core::DynamicAssetManager::DefaultBundleBaseUri());
    ASSERT_NE(popup->acceptButton.Get(), nullptr);
    popup->acceptButton.Get()->Click();
    ASSERT_TRUE(RunUntilLogoScene());
    EXPECT_EQ(engine.activeScene().name(), content::LogoSceneName);
}

// A damaged save (or one scrambled for another device) reads the same on every try: once its
// bytes are kept aside, the game saves its new record as usual, in this run and the next.
TEST_F(StartupScenario, ADamagedSaveIsKeptAsideAndTheNewRecordIsSavedFromThenOn) {
    // A hex escape takes in as many hex digits as follow it. The \"n\" after \\x02 is not one, so
    // the text can stand right behind; a letter from a to f there would be swallowed into the
    // escape. There is no zero byte either, which would cut the string short.
    const std::string damaged = "\x01\x02not a record at all\xff";
    {
        // Binary mode keeps the bytes as they are, and the inner block closes the stream, so the
        // file is complete before start-up reads it.
        std::ofstream out(SaveFile(), std::ios::binary);
        out << damaged;
    }
    StartFirstScene();
    ASSERT_TRUE(RunUntilLogoScene());
    EXPECT_TRUE(log.Contains("Could not load the saved game data: "));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "the game goes on with a new record and saves it"));
    fs::path aside = SaveFile();
    // Appends to the file name itself; the / operator would make a path inside a directory of that
    // name.
    aside += ".unreadable";
    EXPECT_EQ(ReadBytes(aside), damaged);
    ASSERT_NE(Records(), nullptr);
    EXPECT_FALSE(Records()->AreSavesHeldBack());
    EXPECT_TRUE(Records()->MaySaveNow());

    // A value a fresh record would hardly hold by chance, so finding it in the file shows that
    // this run's record was written there.
    core::GameManager::Instance()->PersistentData().gems = 4321;
    RunWithWorkers(31.0);
    const auto stored = VorquelEntity::SaveReader::Read(engine.DataDirectory());
    ASSERT_TRUE(stored.Ok()) << stored.Error();
    const auto json = engine::ParseJson(*stored);
    ASSERT_TRUE(json.Ok()) << json.Error();
    EXPECT_EQ((*json)["gems"].get<int>(), 4321);
    EXPECT_EQ(ReadBytes(aside), damaged) << "the copy outlives the saves";
    EXPECT_FALSE(fs::exists(engine.DataDirectory() / VorquelEntity::PlayerRecordStorage::PendingFileName));
}

// The cloud out of reach may be back on the next try: the fresh record must not be written over
// the player's saved game meanwhile, and the session's progress is kept in the pending file.
TEST_F(StartupScenario, ACloudOutOfReachAtStartHoldsSavesBackUntilItAnswers) {
    engine::Settings::SetInt(core::Preloader::authModeKey, 1);
    // Fails the first Open and no later one: start-up's load meets the network error, and the
    // retry a moment later gets a real answer from the cloud.
    engine.Service<services::GamesServicesClient>().Controls().Set(
        services::GamesCall::Open,
        services::CallBehaviour::Fail(services::SavedGameStatus::NetworkError).Times(1));
    StartFirstScene();
    ASSERT_TRUE(RunUntilLogoScene());
    EXPECT_TRUE(log.Contains("Could not load the saved game data: Loading error: NetworkError."));
    ASSERT_NE(Records(), nullptr);
    EXPECT_TRUE(Records()->AreSavesHeldBack());
    EXPECT_FALSE(Records()->MaySaveNow());

    // The first save asked for (the main menu's on entry) keeps the record aside and tries the load
    // again, which now finds the cloud empty: saves go on, and the next timed save reaches the cloud.
    core::GameManager::Instance()->PersistentData().gems = 321;
    // Waits for the hold to lift by itself. The test calls neither save nor load; the game's own
    // frames have to do both.
    ASSERT_TRUE(RunUntil([&] { return !Records()->AreSavesHeldBack(); }));
    const fs::path pending = engine.DataDirectory() / VorquelEntity::PlayerRecordStorage::PendingFileName;
    EXPECT_TRUE(fs::exists(pending));
    const services::CloudStore cloud(engine.Service<services::GamesServicesClient>().CloudDirectory());
    // The result has two layers: the outer one says whether the read worked, the inner one whether
    // a save was there. Here the read must succeed and find nothing, so a broken read cannot pass
    // for an empty cloud.
    const services::CloudStore::ReadResult saved = cloud.Read("FendrelSave");
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->has_value()) << "nothing was written while saves were held back";
    RunWithWorkers(31.0);
    const services::CloudStore::ReadResult savedLater = cloud.Read("FendrelSave");
    EXPECT_TRUE(savedLater && *savedLater) << "the saves go on once the record is back";
}

// Opening and closing the stream leaves a file of zero length. Unlike the damaged save, it has no
// content worth protecting, so saves are not held back, and a timed save later replaces it with a
// readable record.
TEST_F(StartupScenario, AnEmptySaveFileCountsAsNoRecordAndSavesGoOn) {
    { std::ofstream out(SaveFile(), std::ios::binary); }
    StartFirstScene();
    ASSERT_TRUE(RunUntilLogoScene());
    EXPECT_FALSE(log.Contains("Saved game data was loaded successfully."));
    ASSERT_NE(Records(), nullptr);
    EXPECT_FALSE(Records()->AreSavesHeldBack());
    RunWithWorkers(31.0);
    EXPECT_TRUE(VorquelEntity::SaveReader::Read(engine.DataDirectory()).Ok());
}

// The framework root's advertisements ask for every format at start and keep the banner hidden; a
// video watched later reaches the save.
TEST_F(StartupScenario, TheAdsAreAskedForAtStartAndAWatchedVideosItemIsSaved) {
    StartFirstScene();
    ASSERT_TRUE(RunUntilLogoScene());
    // Start-up's requests are taken from the analytics events in the data directory. Their order
    // is part of the check: banner, interstitial, rewarded video.
    const auto requests =
        scenario::AnalyticsEvents(engine.DataDirectory(), services::AdsService::RequestEvent);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0]["payload"]["Format"], "Banner");
    EXPECT_EQ(requests[1]["payload"]["Format"], "Interstitial");
    EXPECT_EQ(requests[2]["payload"]["Format"], "RewardedVideo");
    VorquelEntity::AdsManager* ads = VorquelEntity::VorquelUnit::Ads();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(core::IBannerControl::Current(), ads);
    EXPECT_EQ(engine.Find(services::AdsService::BannerName), nullptr) << "the banner stays hidden";

    // Noted before the video, so the check is on the gain of 100 whatever a new record begins
    // with.
    const int gems = core::GameManager::Instance()->PersistentData().gems;
    ASSERT_TRUE(ads->IsRewardedVideoAvaliable());
    ads->ShowRewardedVideo("gems");
    RunWithWorkers(3.0);
    EXPECT_EQ(scenario::AnalyticsEvents(engine.DataDirectory(), services::AdsService::ShowEvent).size(), 1u);
    const auto stored = VorquelEntity::SaveReader::Read(engine.DataDirectory());
    ASSERT_TRUE(stored.Ok()) << stored.Error();
    const auto json = engine::ParseJson(*stored);
    ASSERT_TRUE(json.Ok()) << json.Error();
    EXPECT_EQ((*json)["gems"].get<int>(), gems + 100);
}

TEST_F(StartupScenario, ARecordSavedInAnEarlierRunIsLoadedWithItsLanguage) {
    // The device speaks Spanish in both runs while the record is switched to \"en\", so only a
    // language read from the save can give \"en\" in the second run.
    engine.application().systemLanguage = engine::SystemLanguage::Spanish;
    StartFirstScene();
    ASSERT_TRUE(RunUntilLogoScene());
    core::GameManager::Instance()->PersistentData().language = "en";
    core::GameManager::Instance()->PersistentData().gems = 1234;
    RunWithWorkers(31.0);
    ASSERT_TRUE(VorquelEntity::SaveReader::Read(engine.DataDirectory()).Ok());

    // The next run on the same data directory (the scramble is bound to this installation).
    engine.Shutdown();
    // The fixture prepared the first engine only. The second one needs the same registration,
    // clock, time server settings and device language again, and takes over the first one's data
    // directory to find its save.
    engine::EngineOptions options;
    options.dataDirectory = engine.DataDirectory();
    engine::Engine next(options);
    content::RegisterAll();
    engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(start));
    engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
    engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
    next.application().systemLanguage = engine::SystemLanguage::Spanish;
    next.LoadScene(0);
    ASSERT_TRUE(testsupport::PumpUntil(
        next, [&] { return next.activeScene().buildIndex() == 1; }, 20.0));
    // The capture spans both runs, but the first began without a save, so this line belongs to the
    // second.
    EXPECT_TRUE(log.Contains("Saved game data was loaded successfully."));
    EXPECT_EQ(core::Localization::CurrentLanguage(), "en") << "the record's language wins over the device's";
    EXPECT_EQ(core::GameManager::Instance()->PersistentData().gems, 1234);
    next.Shutdown();
}

// Seconds between the record's stamp and the reported time, with the energy before and after the
// credit. A negative count puts the clock behind the stamp.
struct CreditCase {
    const char* name;
    std::int64_t secondsAway;
    int energyBefore;
    int energyAfter;
};

class StartupOfflineCredit : public StartupScenario, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(StartupOfflineCredit, CreditsTheTimeAwayWithinTheRecordsLimits) {
    // No scene is loaded here: the hub and its record are available as soon as the fixture is
    // built, and the credit is a static call on them.
    core::GameManager* hub = core::GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    core::PersistentData& record = hub->PersistentData();
    record.currentEnergy = GetParam().energyBefore;
    record.secondsToRechargeEnergy = 600;
    record.timestampLast = utility::DateTimeExtensions::ToUnixMillisecs(start);
    // Builds the time as a server would report it. NTP counts seconds from 1900 and Unix from
    // 1970, which is 25567 days or 2208988800 s apart. The stamp is in milliseconds, hence the
    // division by 1000. A double holds whole numbers of this size exactly.
    const double ntpSeconds =
        static_cast<double>(record.timestampLast / 1000 + 2208988800LL + GetParam().secondsAway);
    core::Preloader::CreditOfflineTime(core::TimeManagerResult(true, ntpSeconds));
    EXPECT_EQ(record.currentEnergy, GetParam().energyAfter);
    EXPECT_EQ(record.timestampLast, utility::DateTimeExtensions::ToUnixMillisecs(start))
        << "the stamp is kept";
}

// At 600 s a unit, seven hours are 25200 s, or 42 units, yet 0 rises only to 9 and 8 only to 10:
// both the credit and the total have a ceiling. A clock behind the stamp takes nothing away. The
// LL makes the 400 years, 12614400000 s, a 64-bit product, which 32 bits could not hold.
INSTANTIATE_TEST_SUITE_P(TimeAway, StartupOfflineCredit,
                         ::testing::Values(CreditCase{"SevenHours", 7 * 3600, 0, 9},
                                           CreditCase{"SevenHoursNearlyFull", 7 * 3600, 8, 10},
                                           CreditCase{"ClockBehind", -3600, 2, 2},
                                           CreditCase{"FarFuture", 400LL * 24 * 3600 * 365, 0, 9}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct StampCase {
    const char* name;
    std::int64_t timestampLast;
    int energyAfter;
};

class StartupOfflineCreditOfAStoredStamp : public StartupScenario,
                                           public ::testing::WithParamInterface<StampCase> {};

// A stored stamp can hold anything: the time away is worked out without overflowing and clamped.
TEST_P(StartupOfflineCreditOfAStoredStamp, IsWorkedOutWithoutOverflow) {
    // Here the reported time stays at the fixture's start and the stored stamp varies, the reverse
    // of the suite above.
    core::PersistentData& record = core::GameManager::Instance()->PersistentData();
    record.currentEnergy = 0;
    record.secondsToRechargeEnergy = 600;
    record.timestampLast = GetParam().timestampLast;
    const double ntpSeconds =
        static_cast<double>(utility::DateTimeExtensions::ToUnixMillisecs(start) / 1000 + 2208988800LL);
    core::Preloader::CreditOfflineTime(core::TimeManagerResult(true, ntpSeconds));
    EXPECT_EQ(record.currentEnergy, GetParam().energyAfter);
}

// Taking the lowest 64-bit stamp from the present would exceed the type's range, which is
// undefined for signed integers, and must still end in the full credit of 9. The highest stamp
// lies in the future and earns nothing. A stamp of -1 is a millisecond before 1970, so decades
// count as away and the ceiling gives 9 again.
INSTANTIATE_TEST_SUITE_P(
    Limits, StartupOfflineCreditOfAStoredStamp,
    ::testing::Values(StampCase{"LowestStamp", std::numeric_limits<std::int64_t>::min(), 9},
                      StampCase{"HighestStamp", std::numeric_limits<std::int64_t>::max(), 0},
                      StampCase{"NegativeStamp", -1, 9}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
