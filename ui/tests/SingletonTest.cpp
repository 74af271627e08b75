/*
 * Checks how ui::Singleton finds, builds, deduplicates and gives up its instance, using small
 * singleton types that differ in the template they declare. Instance() is the way in: it takes an
 * instance already in the scene or builds one from the template registered under the declared
 * name. The fixture fills the shared registries before each test and empties them afterwards, and
 * the captured log shows which warnings and errors each path produces.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/Singleton.h"

using engine::GameObject;
using engine::LogType;
using testsupport::LogCapture;
using testsupport::TestEngine;

namespace {

class Hub : public ui::Singleton<Hub> {
public:
    // The second argument makes the instance persistent, so one built from the template lives in
    // the engine's persistent scene. Navigator leaves it out and stays in the active scene.
    static constexpr ui::TemplateAttribute Template{"Hub", true};
    int destroyedSteps = 0;

protected:
    void OnDestroyed() override {
        // The override replaces the base step, so the base version has to be called explicitly.
        Singleton::OnDestroyed();
        ++destroyedSteps;
    }
};

// A child manager whose creation step reads the hub while the hub is being made.
class HubChild : public engine::Component {
public:
    Hub* seen = nullptr;

protected:
    void Awake() override { seen = Hub::Instance(); }
};

class Navigator : public ui::Singleton<Navigator> {
public:
    static constexpr ui::TemplateAttribute Template{"Navigator"};
};

class Orphan : public ui::Singleton<Orphan> {};  // declares no template

class Nameless : public ui::Singleton<Nameless> {
public:
    static constexpr ui::TemplateAttribute Template{""};
};

// Names a template that the fixture does not register, so building it must fail.
class Unbuilt : public ui::Singleton<Unbuilt> {
public:
    static constexpr ui::TemplateAttribute Template{"NoSuchTemplate"};
};

class Singletons : public ::testing::Test {
protected:
    Singletons() {
        engine::TemplateRegistry::Register("Hub", [](GameObject& root) {
            // Added before the child, so the Hub already exists when the child's creation step
            // asks for it.
            root.AddComponent<Hub>();
            root.AddChild("Catalogue").AddComponent<HubChild>();
        });
        engine::TemplateRegistry::Register("Navigator", [](GameObject&) {});  // the component is missing
        engine::SceneRegistry::Register("Menu", 1, [](engine::Scene&) {});
    }
    // The registries are static and outlive the fixture, so entries left here would leak into
    // later tests.
    ~Singletons() override {
        engine::TemplateRegistry::Remove("Hub");
        engine::TemplateRegistry::Remove("Navigator");
        engine::SceneRegistry::Clear();
    }
    TestEngine engine;
    LogCapture log{true};
};

TEST_F(Singletons, IsMadeOnceFromItsTemplateAndNamedExactlyLikeIt) {
    Hub* hub = Hub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject().name(), "Hub");
    EXPECT_EQ(Hub::Instance(), hub);
    EXPECT_EQ(engine.FindObjectsOfType<Hub>().size(), 1u);
    EXPECT_EQ(hub->gameObject().scene(), &engine.persistentScene());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(Singletons, ANestedReadDuringCreationFindsTheInstanceBeingMade) {
    Hub* hub = Hub::Instance();
    ASSERT_NE(hub, nullptr);
    const auto* child = hub->gameObject().FindChild("Catalogue")->GetComponent<HubChild>();
    // The nested read must return the unfinished instance; building another would leave two Hubs
    // in the scene.
    EXPECT_EQ(child->seen, hub);
    EXPECT_EQ(engine.FindObjectsOfType<Hub>().size(), 1u);
}

TEST_F(Singletons, AnInstanceInTheSceneIsUsedAndStaysInItsScene) {
    Hub& placed = engine.CreateGameObject("Placed").AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), &placed);
    // Being persistent does not move an instance that was placed by hand; it stays where it was.
    EXPECT_EQ(placed.gameObject().scene(), &engine.activeScene());
}

TEST_F(Singletons, DuplicatesAreDestroyedWithOneWarningAndTheTypeStaysReachable) {
    Hub& first = engine.CreateGameObject("First").AddComponent<Hub>();
    // A Ref tests false once its object is destroyed, so the checks below need not touch a dead
    // object.
    engine::Ref<GameObject> second(&engine.CreateGameObject("Second").AddComponent<Hub>().gameObject());
    engine::Ref<GameObject> third(&engine.CreateGameObject("Third").AddComponent<Hub>().gameObject());

    // The duplicates are gone as soon as this call returns, with no step in between.
    EXPECT_EQ(Hub::Instance(), &first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
    // Two duplicates, but a single warning for the whole search.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("Se ha encontrado más de una instancia del Singleton de tipo"));
    // Destroying a duplicate of a persistent type must not count as the application closing, or
    // later calls would return null.
    EXPECT_FALSE(Hub::IsApplicationQuitting());
    EXPECT_EQ(Hub::Instance(), &first);
}

TEST_F(Singletons, AMissingComponentIsAddedWithAWarning) {
    // The registered builder adds nothing to the root, so the component has to be added
    // afterwards, with a warning.
    Navigator* navigator = Navigator::Instance();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->gameObject().name(), "Navigator");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Navigator"));
}

TEST_F(Singletons, ANonPersistentOneIsMadeAgainAfterItsSceneGoes) {
    Navigator* first = Navigator::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().scene(), &engine.activeScene());
    engine.LoadScene("Menu");
    engine.Step(0.1f);
    Navigator* second = Navigator::Instance();
    ASSERT_NE(second, nullptr);
    // Checks liveness instead of comparing with the first pointer, because the new object may
    // reuse the old address.
    EXPECT_TRUE(second->IsAlive());
    EXPECT_FALSE(Navigator::IsApplicationQuitting());
}

TEST_F(Singletons, APersistentOneDestroyedYieldsNoneWithTheQuittingWarning) {
    Hub* hub = Hub::Instance();
    ASSERT_NE(hub, nullptr);
    // Destroys at once, without waiting for a frame to end. For a persistent type, losing the
    // instance is taken as the application closing.
    engine.DestroyImmediate(&hub->gameObject());
    EXPECT_TRUE(Hub::IsApplicationQuitting());
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(
        LogType::Warning, "El cierre de la aplicación ha eliminado el Singleton de tipo " +
                              utility::DottedTypeName<Hub>() + ". No se creará de nuevo, devolviendo null."));
    // The refused call must not have built a replacement.
    EXPECT_EQ(engine.FindObjectsOfType<Hub>().size(), 0u);
}

TEST_F(Singletons, TheQuitMarksEveryPersistentOne) {
    // Instance() is never called here, so the quitting mark has to reach instances that nobody
    // asked for.
    engine.CreateGameObject("NeverAsked").AddComponent<Hub>();
    engine.Shutdown();
    EXPECT_TRUE(Hub::IsApplicationQuitting());
}

TEST_F(Singletons, ANewEngineStartsWithoutTheInstanceOrQuittingMarkOfTheOneBefore) {
    ASSERT_NE(Hub::Instance(), nullptr);
    engine.Shutdown();
    ASSERT_TRUE(Hub::IsApplicationQuitting());
    {
        TestEngine next;  // current from here on, as the next run or test would be
        // The mark belongs to the run that ended, so a new engine starts without it and can build
        // its own Hub.
        EXPECT_FALSE(Hub::IsApplicationQuitting());
        Hub* made = Hub::Instance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(&made->engine(), &next);
        EXPECT_EQ(made->gameObject().scene(), &next.persistentScene());
    }
    // The inner engine ended with its block and the outer one was shut down earlier, so there is
    // nowhere to build an instance.
    EXPECT_EQ(Hub::Instance(), nullptr) << "no engine runs";
}

TEST_F(Singletons, FailuresAreLoggedEveryTimeAndYieldNone) {
    EXPECT_EQ(Orphan::Instance(), nullptr);
    EXPECT_EQ(Orphan::Instance(), nullptr);
    // Two calls give two messages, so a failure is neither remembered nor silenced.
    EXPECT_EQ(log.CountContaining("Orphan no tiene definido su TemplateAttribute"), 2);
    EXPECT_EQ(Nameless::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Nameless"));
    EXPECT_EQ(Unbuilt::Instance(), nullptr);
    // The error names both the template that was not found and, below, the type that asked for it.
    EXPECT_TRUE(log.Contains(LogType::Error, "'NoSuchTemplate'"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Unbuilt"));
    // Failed attempts must leave no half-built object behind.
    EXPECT_EQ(engine.AllGameObjects().size(), 0u);
}

}  // namespace
