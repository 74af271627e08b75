/*
 * Tests the root object and the service managers under it: which root wins when there are several,
 * how accessors find managers, and how managers bring up their adapters and relay results.
 * BuildRoot assembles a root with all its services; small recording adapters stand in for platform
 * ones, so tests can see when and how they were called. Frames matter throughout, since a manager
 * initialises one adapter per frame and some destruction waits for the end of a frame. Later tests
 * follow an achievement and a login through the whole chain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/GooglePlayIdentityAdapter.h"
#include "framework/services/GooglePlayPlatformInitializer.h"
#include "framework/services/IdentityManager.h"
#include "framework/services/LeaderboardsManager.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/GooglePlayStorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "framework/tests/BackendTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/services/games/GamesServicesClient.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"
#include "utility/Exceptions.h"

namespace VorquelEntity {
namespace {

using testsupport::LogCapture;
using testsupport::TestEngine;

// Counts how often the root ran it.
class CountingInitializer : public Initializer {
public:
    void Initialize() override { ++runs; }
    int runs = 0;
};

// Records unlocks and the frame it was initialised in.
class RecordingAchievementsAdapter : public AchievementsAdapter {
public:
    bool HasOwnGUI() const override { return false; }
    // The frame number doubles as the flag: -1 means not yet initialised, and a frame count is
    // never negative.
    bool IsInitialized() const override { return initializedFrame >= 0; }
    void Initialize() override {
        initializedFrame = static_cast<int>(engine::Engine::Current().time().frameCount);
    }
    void ShowOwnGUI() override {}
    void UnlockAchievement(const std::string& identifier) override {
        unlocked.push_back(identifier);
        // The notification is what the manager relays to its own listeners, so leaving it out
        // would break the relay test.
        NotifyAchievementUnlock(identifier);
    }
    void UpdateAchievementProgress(const std::string&, int, int) override {}

    std::vector<std::string> unlocked;
    int initializedFrame = -1;
};
// Behaves the same but is a type of its own, so a manager can be given adapters of mixed types.
class OtherAchievementsAdapter : public RecordingAchievementsAdapter {};

// A storage back end that answers every load at once with what it was given.
class InstantStorageAdapter : public StorageAdapter {
public:
    bool HasOwnGUI() const override { return false; }
    bool IsInitialized() const override { return initialized; }
    float Timeout() const override { return 1; }
    void Initialize() override { initialized = true; }

protected:
    // Answers inside the call, so a test can check the result of a load without stepping a frame.
    void LoadData() override { NotifyLoadEmpty(); }
    void LoadDataWithOwnGUI() override { NotifyLoadEmpty(); }
    // The bytes are dropped, so a load after a save still answers Empty.
    void SaveData(std::vector<std::byte>) override { NotifySaveSuccess(); }
    void SaveDataWithOwnGUI(std::vector<std::byte>) override { NotifySaveSuccess(); }

private:
    bool initialized = false;
};

// A root as the first scene holds it, built whole before its creation steps run.
engine::GameObject& BuildRoot(TestEngine& engine, const std::string& name = "VorquelUnit",
                              bool withCloud = true) {
    // The callback fills the object before any creation step runs. The platform initializer
    // therefore finds the storage adapters already in place when it decides about saved games.
    return engine.Instantiate(
        [withCloud](engine::GameObject& root) {
            root.AddComponent<VorquelUnit>();
            root.AddComponent<CountingInitializer>();
            root.AddComponent<GooglePlayPlatformInitializer>();
            engine::GameObject& storage = root.AddChild("Storage");
            storage.AddComponent<StorageManager>();
            // Added first among the storage adapters, so it heads the manager's list.
            storage.AddComponent<InstantStorageAdapter>();
            storage.AddComponent<StandaloneEncryptedStorageAdapter>();
            if (withCloud) storage.AddComponent<GooglePlayStorageAdapter>();
            engine::GameObject& achievements = root.AddChild("Achievements");
            achievements.AddComponent<AchievementsManager>();
            achievements.AddComponent<RecordingAchievementsAdapter>();
            engine::GameObject& identity = root.AddChild("Identity");
            identity.AddComponent<IdentityManager>();
            identity.AddComponent<GooglePlayIdentityAdapter>();
            root.AddChild("Leaderboards").AddComponent<LeaderboardsManager>();
        },
        name);
}

class FrameworkRoot : public ::testing::Test {
protected:
    TestEngine engine;
    LogCapture log{true};
};

TEST_F(FrameworkRoot, TheFirstRootStaysAndASecondGoesAtTheEndOfTheFrameAfterRunningItsInitializers) {
    engine::GameObject& first = BuildRoot(engine, "First");
    engine::GameObject& second = BuildRoot(engine, "Second");
    VorquelUnit* firstRoot = first.GetComponent<VorquelUnit>();
    // The reference turns false once the object is destroyed, which lets the test ask about it
    // afterwards without touching a dead object.
    const engine::Ref<engine::GameObject> secondRef(&second);
    EXPECT_EQ(VorquelUnit::Instance(), firstRoot);
    EXPECT_FALSE(firstRoot->IsDuplicate());
    EXPECT_TRUE(second.GetComponent<VorquelUnit>()->IsDuplicate());
    EXPECT_EQ(second.GetComponent<CountingInitializer>()->runs, 1) << "a duplicate's initializers still run";
    EXPECT_EQ(first.GetComponent<CountingInitializer>()->runs, 1);
    EXPECT_TRUE(secondRef) << "destroyed at the end of the frame, not at once";
    // The end of this frame carries out the second root's destruction.
    engine.Step(0.016f);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(first.scene(), &engine.persistentScene()) << "the root persists across scene loads";
    // Still one run: removing the duplicate did not make the first root run its initializers
    // again.
    EXPECT_EQ(first.GetComponent<CountingInitializer>()->runs, 1);
}

// Asks for the root in its creation step, before the roots of its scene have run theirs.
class EarlyAsker : public engine::Component {
public:
    // Kept from the creation step for the test to check later; by then the roots have run their
    // own steps.
    VorquelUnit* found = nullptr;
    std::size_t rootsLeft = 0;

protected:
    void Awake() override {
        found = VorquelUnit::Instance();
        // Counted straight after the Instance call and in the same creation step, so only
        // immediate destruction can bring the count down to one.
        rootsLeft = engine::Engine::Current().FindObjectsOfType<VorquelUnit>().size();
    }
};

TEST_F(FrameworkRoot, InstanceFindsTheFirstRootAndDestroysTheOthersAtOnce) {
    EXPECT_EQ(VorquelUnit::Instance(), nullptr) << "a root is only found, never made";
    engine::SceneRegistry::Register("FrameworkRootThreeRoots", 90, [](engine::Scene&) {
        engine::Engine& current = engine::Engine::Current();
        // The asker is created before the roots, so its creation step comes ahead of theirs.
        current.CreateGameObject("Asker").AddComponent<EarlyAsker>();
        for (const char* name : {"A", "B", "C"}) current.CreateGameObject(name).AddComponent<VorquelUnit>();
    });
    engine.LoadScene("FrameworkRootThreeRoots");
    // Runs the frame in which the loaded scene comes to life.
    engine.Step(0.016f);
    EarlyAsker* asker = engine.FindObjectOfType<EarlyAsker>();
    ASSERT_NE(asker, nullptr);
    ASSERT_NE(asker->found, nullptr);
    EXPECT_EQ(asker->found->gameObject().name(), "A");
    EXPECT_EQ(asker->rootsLeft, 1u) << "the others are destroyed at once, not at the end of the frame";
    EXPECT_EQ(engine.Find("B"), nullptr);
    EXPECT_EQ(engine.Find("C"), nullptr);
    // The root that was found early stays the instance once its own creation step has run, and
    // does not take itself for a duplicate.
    EXPECT_EQ(VorquelUnit::Instance(), asker->found);
    EXPECT_FALSE(asker->found->IsDuplicate());
}

TEST_F(FrameworkRoot, AfterTheRootIsDestroyedInstanceAnswersNoneWithTheWarning) {
    engine::GameObject& root = BuildRoot(engine);
    // Destroying the true root counts as the application quitting, so from here the accessors
    // answer null instead of searching again.
    engine.DestroyImmediate(&root);
    EXPECT_TRUE(VorquelUnit::ApplicationIsQuitting());
    EXPECT_EQ(VorquelUnit::Instance(), nullptr);
    EXPECT_EQ(VorquelUnit::Storage(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, VorquelUnit::QuittingWarning));
}

TEST(FrameworkRootEngines, ANewEngineStartsWithoutTheOldRootOrItsQuittingFlag) {
    {
        // The inner block destroys this engine and its root before the second engine is made. The
        // root and the quitting flag are static, so without a reset they would leak into the next
        // engine.
        TestEngine engine;
        LogCapture log(true);
        BuildRoot(engine);
        ASSERT_NE(VorquelUnit::Instance(), nullptr);
    }
    TestEngine engine;
    LogCapture log(true);
    EXPECT_FALSE(VorquelUnit::ApplicationIsQuitting());
    EXPECT_EQ(VorquelUnit::Instance(), nullptr);
    // A new root must register normally, which shows that the flag is truly cleared and not merely
    // reported as clear.
    engine::GameObject& root = BuildRoot(engine);
    EXPECT_EQ(VorquelUnit::Instance(), root.GetComponent<VorquelUnit>());
}

TEST_F(FrameworkRoot, AccessorsFindTheManagersUnderTheRootAndFindThemAgainOnceDestroyed) {
    engine::GameObject& root = BuildRoot(engine);
    StorageManager* storage = VorquelUnit::Storage();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(&storage->gameObject(), root.FindChild("Storage"));
    // Asking twice gives the same manager.
    EXPECT_EQ(VorquelUnit::Storage(), storage);
    EXPECT_NE(VorquelUnit::Achievements(), nullptr);
    EXPECT_NE(VorquelUnit::Identity(), nullptr);
    EXPECT_NE(VorquelUnit::Leaderboards(), nullptr);

    // Destroyed at once, so the accessor must notice that the manager it found before is gone and
    // not hand out a dead pointer.
    engine.DestroyImmediate(root.FindChild("Storage"));
    EXPECT_EQ(VorquelUnit::Storage(), nullptr);
    // The object has another name, so the accessor has to find the manager by its component and
    // not by the name Storage.
    StorageManager& replacement = root.AddChild("Storage2").AddComponent<StorageManager>();
    EXPECT_EQ(VorquelUnit::Storage(), &replacement);
}

TEST_F(FrameworkRoot, ThePlatformInitializerEnablesSavedGamesOnlyWithACloudAdapter) {
    services::GamesServicesClient& client = engine.Service<services::GamesServicesClient>();
    BuildRoot(engine, "WithCloud", true);
    EXPECT_TRUE(client.Configuration().savedGamesEnabled);
    EXPECT_TRUE(client.IsActive());
    // The client is configured once, with saved games decided before that single call.
    EXPECT_EQ(client.ConfigurationCount(), 1);

    // A second engine has a games services client of its own, so the configuration made above does
    // not count here.
    TestEngine other;
    LogCapture otherLog(true);
    BuildRoot(other, "LocalOnly", false);
    services::GamesServicesClient& otherClient = other.Service<services::GamesServicesClient>();
    EXPECT_FALSE(otherClient.Configuration().savedGamesEnabled);
    EXPECT_EQ(otherClient.ConfigurationCount(), 1);
}

TEST_F(FrameworkRoot, AManagerBringsUpOneAdapterPerFrameAndReportsOnTheLast) {
    engine::GameObject& holder = engine.CreateGameObject("Achievements");
    AchievementsManager& manager = holder.AddComponent<AchievementsManager>();
    // Two adapters share a type and the third differs, so each component has to get a frame of its
    // own, not each type.
    auto& a = holder.AddComponent<RecordingAchievementsAdapter>();
    auto& b = holder.AddComponent<RecordingAchievementsAdapter>();
    auto& c = holder.AddComponent<OtherAchievementsAdapter>();
    utility::EventRecorder<> initialised(manager.OnInitialize);
    // Taken before Initialize so that frames can be counted from the call. If start is 10, the
    // adapters come up in frames 11, 12 and 13.
    const auto start = engine.time().frameCount;
    manager.Initialize();
    engine.Step(0.016f);
    engine.Step(0.016f);
    EXPECT_FALSE(manager.IsInitialized()) << "not before the third frame";
    EXPECT_EQ(initialised.Count(), 0u);
    engine.Step(0.016f);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(initialised.Count(), 1u);
    EXPECT_EQ(a.initializedFrame, start + 1);
    EXPECT_EQ(b.initializedFrame, start + 2);
    EXPECT_EQ(c.initializedFrame, start + 3);
    EXPECT_EQ(manager.Current(), nullptr) << "none is current until set";
}

// With nothing to wait for, the event is raised before Initialize returns, so listeners must
// subscribe first.
TEST_F(FrameworkRoot, AManagerWithoutAdaptersIsInitialisedWithinTheCall) {
    StorageManager& manager = engine.Spawn<StorageManager>();
    utility::EventRecorder<> initialised(manager.OnInitialize);
    manager.Initialize();
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(initialised.Count(), 1u);
}

TEST_F(FrameworkRoot, MissingAdaptersThrowWithTheMessagesOfEachManager) {
    engine::GameObject& holder = engine.CreateGameObject("Services");
    StorageManager& storage = holder.AddComponent<StorageManager>();
    AchievementsManager& achievements = holder.AddComponent<AchievementsManager>();
    // The holder has one storage adapter and no achievements adapter, so each manager can be asked
    // for a type it lacks.
    holder.AddComponent<InstantStorageAdapter>();
    storage.Initialize();
    achievements.Initialize();
    engine.Step(0.016f);

    try {
        storage.SetCurrentAdapter<GooglePlayStorageAdapter>();
        // Reached only if the call returns normally; FAIL records the failure and leaves the test.
        FAIL() << "no throw";
    } catch (const utility::InvalidOperationException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Operation is not valid due to the current state of the object.");
    }
    try {
        achievements.SetCurrentAdapter<RecordingAchievementsAdapter>();
        FAIL() << "no throw";
    } catch (const utility::InvalidOperationException& error) {
        // The message spells out the type with dots and includes its namespace, so moving or
        // renaming the test's adapter class changes the expected text.
        EXPECT_EQ(std::string(error.what()),
                  "Adapter of type VorquelEntity.(anonymous namespace).RecordingAchievementsAdapter was not "
                  "found.");
    }
    // The two lookups differ on a missing type: GetAdapter throws, while FindStorageAdapterOfType
    // answers null.
    EXPECT_THROW(storage.GetAdapter<StandaloneEncryptedStorageAdapter>(), utility::InvalidOperationException);
    EXPECT_EQ(storage.FindStorageAdapterOfType<StandaloneEncryptedStorageAdapter>(), nullptr);
    EXPECT_NE(storage.FindStorageAdapterOfType<InstantStorageAdapter>(), nullptr);
    storage.SetCurrentAdapter<InstantStorageAdapter>();
    EXPECT_EQ(storage.Current(), &storage.GetAdapter<InstantStorageAdapter>());
    // Asking for the base type matches every storage adapter.
    EXPECT_EQ(storage.Current(), storage.FindStorageAdapterOfType<StorageAdapter>())
        << "the first in list order";
}

TEST_F(FrameworkRoot, EveryAdaptersResultsAreRelayedCurrentOrNot) {
    BuildRoot(engine);
    StorageManager& storage = *VorquelUnit::Storage();
    storage.Initialize();
    // Three storage adapters at one per frame need three frames.
    engine.RunFrames(3);
    ASSERT_TRUE(storage.IsInitialized());
    storage.SetCurrentAdapter<StandaloneEncryptedStorageAdapter>();
    backendtest::StorageResults loads(storage.OnLoad);
    // The load goes to an adapter that is not current, past the manager, and must still reach
    // listeners of the manager's event.
    InstantStorageAdapter& other = storage.GetAdapter<InstantStorageAdapter>();
    other.Load<core::PersistentData>();
    ASSERT_EQ(loads.Count(), 1u);
    // The relayed result names the adapter it came from, so a listener can tell the adapters
    // apart.
    EXPECT_EQ(loads.Last().adapter, &other);
    EXPECT_EQ(loads.Last().result, StorageAdapterRequestResult::Empty);

    AchievementsManager& achievements = *VorquelUnit::Achievements();
    achievements.Initialize();
    // One achievements adapter, so one frame brings it up.
    engine.Step(0.016f);
    utility::EventRecorder<const std::string&> unlocks(achievements.OnAchievementUnlock);
    achievements.GetAdapter<RecordingAchievementsAdapter>().UnlockAchievement("first");
    EXPECT_EQ(unlocks.Count(), 1u);
}

TEST_F(FrameworkRoot, TheThirtiethHeroUnlocksThroughTheCurrentAchievementsAdapter) {
    BuildRoot(engine);
    AchievementsManager& achievements = *VorquelUnit::Achievements();
    achievements.Initialize();
    engine.Step(0.016f);
    // Twenty-nine characters, 1000 to 1028, leave the record one short of the mark; 1029 is then
    // the thirtieth.
    core::PersistentData record;
    int next = 1000;
    while (record.unlockedCharacters.size() < 29) record.UnlockCharacter(next++, 0);
    record.UnlockCharacter(next++, 0);  // no adapter current yet: logged, not lost silently
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, core::PersistentData::ThirtiethHeroAchievementDefault));

    // A second record is needed because the first has already passed thirty and would not unlock
    // again.
    core::PersistentData again;
    next = 2000;
    while (again.unlockedCharacters.size() < 29) again.UnlockCharacter(next++, 0);
    achievements.SetCurrentAdapter<RecordingAchievementsAdapter>();
    RecordingAchievementsAdapter& adapter = achievements.GetAdapter<RecordingAchievementsAdapter>();
    // Reaching twenty-nine unlocks nothing, and the earlier attempt without a current adapter is
    // not delivered afterwards.
    EXPECT_TRUE(adapter.unlocked.empty());
    again.UnlockCharacter(next++, 0);
    EXPECT_EQ(adapter.unlocked,
              std::vector<std::string>{core::PersistentData::ThirtiethHeroAchievementDefault});
    again.UnlockCharacter(next++, 0);
    EXPECT_EQ(adapter.unlocked.size(), 1u) << "only the thirtieth";
}

TEST_F(FrameworkRoot, IdentityLogsInThroughTheGamesServices) {
    engine::GameObject& root = BuildRoot(engine);
    GooglePlayIdentityAdapter& identity =
        *root.FindChild("Identity")->GetComponent<GooglePlayIdentityAdapter>();
    // The platform client is signed in from the start, so the empty identifiers below show that
    // the adapter waits for its own initialisation and login.
    engine.Service<services::GamesServicesClient>().SetSignedIn(true);
    EXPECT_EQ(identity.UserIdentifier(), "") << "never initialised";
    VorquelUnit::Identity()->Initialize();
    engine.Step(0.016f);
    ASSERT_EQ(&VorquelUnit::Identity()->GetAdapter<GooglePlayIdentityAdapter>(), &identity);
    EXPECT_EQ(identity.UserIdentifier(), "") << "not logged in";
    // The recorder must be subscribed before LogIn, or the event could be missed.
    utility::EventRecorder<const std::string&> success(identity.OnLogInSuccess);
    identity.LogIn();
    engine.Step(0.016f);
    ASSERT_EQ(success.Count(), 1u);
    EXPECT_EQ(identity.UserIdentifier(), engine.Service<services::GamesServicesClient>().UserIdentifier());
    EXPECT_TRUE(log.Contains(
        "VorquelEntity.GooglePlayIdentityAdapter: Login success (id: " + identity.UserIdentifier() + ")"));

    // Signing out first and then making the sign-in call fail leaves a new login no way to
    // succeed.
    engine.Service<services::GamesServicesClient>().SignOut();
    engine.Service<services::GamesServicesClient>().Controls().Set(services::GamesCall::SignIn,
                                                                   services::CallBehaviour::Fail());
    // A fresh adapter is used because the first one has already logged in.
    GooglePlayIdentityAdapter& fresh = engine.Spawn<GooglePlayIdentityAdapter>();
    fresh.Initialize();
    utility::EventRecorder<const std::string&> failure(fresh.OnLogInFail);
    fresh.LogIn();
    engine.Step(0.016f);
    ASSERT_EQ(failure.Count(), 1u);
    EXPECT_FALSE(fresh.IsLoggedIn());
    EXPECT_TRUE(
        log.Contains(std::string("Login fail. ") + GooglePlayIdentityAdapter::LogInFailMessage + "."));
}

}  // namespace
}  // namespace VorquelEntity
