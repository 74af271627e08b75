/*
 * Loads scenes from a registry that maps names and build indexes to builder functions, and checks
 * when objects are created, started and destroyed around a load. A load is only a request, carried
 * out during the next step. Noted components report their lifecycle calls through the shared
 * journal pointer, so the order of the entries is what the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "testsupport/TestEngine.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;
using testsupport::TestEngine;

namespace {

// The scene builders capture nothing, so their components reach the fixture's notes through this
// pointer. It is set before a test body and cleared after it; the engine is local to the body, so
// OnDestroy calls at its end still find the vector.
std::vector<std::string>* journal = nullptr;

class Noted : public Component {
public:
    explicit Noted(std::string name) : label(std::move(name)) {}

protected:
    void Awake() override { journal->push_back(label + ".Awake"); }
    void Start() override { journal->push_back(label + ".Start"); }
    void OnDestroy() override { journal->push_back(label + ".OnDestroy"); }

private:
    std::string label;
};

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &notes;
        // The registry is static and outlasts each engine, so it is emptied on both sides of a
        // test.
        engine::SceneRegistry::Clear();
        engine::SceneRegistry::Register("First", 0, [](engine::Scene&) {
            auto& engine = engine::Engine::Current();
            engine.CreateGameObject("One").AddComponent<Noted>("one");
            engine.CreateGameObject("Two").AddComponent<Noted>("two");
        });
        engine::SceneRegistry::Register("Second", 1, [](engine::Scene&) {
            engine::Engine::Current().CreateGameObject("Three").AddComponent<Noted>("three");
        });
    }
    void TearDown() override {
        engine::SceneRegistry::Clear();
        journal = nullptr;
    }
    std::vector<std::string> notes;
};

TEST_F(SceneLoading, EveryCreationStepRunsBeforeAnyStartStep) {
    TestEngine engine;
    engine.LoadScene(0);
    engine.Step(0.1f);
    // The step that carries out the load runs Awake only; the Start calls follow in the next one.
    EXPECT_EQ(notes, (std::vector<std::string>{"one.Awake", "two.Awake"}));
    engine.Step(0.1f);
    EXPECT_EQ(notes, (std::vector<std::string>{"one.Awake", "two.Awake", "one.Start", "two.Start"}));
    EXPECT_EQ(engine.activeScene().name(), "First");
    EXPECT_EQ(engine.activeScene().buildIndex(), 0);
}

TEST_F(SceneLoading, ALoadReplacesTheSceneButKeepsPersistentObjects) {
    TestEngine engine;
    engine.LoadScene("First");
    engine.RunFrames(2);
    GameObject* one = engine.Find("One");
    ASSERT_NE(one, nullptr);
    GameObject& child = engine.CreateGameObject("Child");
    engine.DontDestroyOnLoad(*one);
    Ref<GameObject> childRef(&child);
    child.SetParent(one);  // under a persistent root: persistent too
    Ref<GameObject> two(engine.Find("Two"));
    notes.clear();
    engine.LoadScene("Second");
    EXPECT_TRUE(two) << "the load waits for the end of the frame";
    engine.Step(0.1f);
    EXPECT_FALSE(two);
    EXPECT_TRUE(childRef);
    EXPECT_NE(engine.Find("One"), nullptr);
    // Nothing is noted for One, which was kept, and the old scene's objects go before the new ones
    // are made.
    EXPECT_EQ(notes, (std::vector<std::string>{"two.OnDestroy", "three.Awake"}));
    EXPECT_EQ(engine.activeScene().name(), "Second");
}

TEST_F(SceneLoading, TwoRequestsForOneSceneInOneFrameLoadItOnce) {
    TestEngine engine;
    engine.LoadScene("First");
    engine.RunFrames(2);
    notes.clear();
    engine.LoadScene("Second");
    engine.LoadScene("Second");
    engine.LoadScene(1);
    engine.Step(0.1f);
    EXPECT_EQ(notes, (std::vector<std::string>{"one.OnDestroy", "two.OnDestroy", "three.Awake"}));
    EXPECT_EQ(engine.FindObjectsOfType<Noted>().size(), 1u);
    // Each request is recorded, the one by index under the scene's name, although the scene was
    // built once.
    EXPECT_EQ(engine.sceneLoadRequests(), (std::vector<std::string>{"First", "Second", "Second", "Second"}));
}

TEST_F(SceneLoading, AnUnknownSceneIsAnErrorNotAChange) {
    TestEngine engine;
    engine.LoadScene("First");
    engine.Step(0.1f);
    engine.LoadScene("Nowhere");
    // A load takes effect during a step, so a wrong change would show only after this one.
    engine.Step(0.1f);
    EXPECT_EQ(engine.activeScene().name(), "First");
}

}  // namespace
