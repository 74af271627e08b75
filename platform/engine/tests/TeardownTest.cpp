/*
 * Builds small hierarchies of components that write their hook and destructor calls to a shared
 * journal, tears the whole scene down and compares the journal entry by entry. The parameterised
 * tests hold Shutdown and a scene load to the same expected order. The engine is stepped once
 * before each teardown, so the scene is already running when it goes. The last test keeps no
 * journal and instead counts the routines and objects left after 2000 roots are shut down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "testsupport/TestEngine.h"

// The order of the destruction steps and of the objects' freeing when a whole scene goes: at quit
// and at a scene load.

using engine::Component;
using engine::GameObject;
using testsupport::TestEngine;

namespace {

using Journal = std::vector<std::string>;

// Notes its hooks and its C++ destructor ("label.~").
class Noting : public Component {
public:
    Noting(Journal& into, std::string name) : journal(into), label(std::move(name)) {}
    ~Noting() override { journal.push_back(label + ".~"); }
    // Runs inside OnDestroy after the entry is written, so whatever the callback causes is
    // journalled after this component's own entry. When left empty it is skipped.
    std::function<void()> onDestroy;

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override {
        journal.push_back(label + ".OnDestroy");
        if (onDestroy) onDestroy();
    }

private:
    Journal& journal;
    std::string label;
};

struct TeardownCase {
    const char* name;
    std::function<void(TestEngine&)> tearDown;
};

class WholeSceneTeardown : public ::testing::TestWithParam<TeardownCase> {
protected:
    void SetUp() override {
        // The SceneLoad case loads this scene by name. Its builder adds no objects, so
        // AllGameObjects can be empty once the old scene is gone.
        engine::SceneRegistry::Register("Empty", 7, [](engine::Scene&) {});
    }
    // The registry is reached through static calls, not through an engine, so the entry would
    // otherwise outlast the test.
    void TearDown() override { engine::SceneRegistry::Clear(); }
};

TEST_P(WholeSceneTeardown, EachRootGoesWholeInTurnHooksInHierarchyOrderThenItsFreeing) {
    // Declared outside the engine's block because components hold it by reference and may still
    // write to it while the engine is destroyed.
    Journal journal;
    {
        TestEngine engine;
        GameObject& a = engine.CreateGameObject("A");
        a.AddComponent<Noting>(journal, "a1");
        a.AddComponent<Noting>(journal, "a2");
        a.AddChild("A1").AddComponent<Noting>(journal, "a1c");
        GameObject& a2 = a.AddChild("A2");
        a2.AddComponent<Noting>(journal, "a2c");
        a2.AddChild("A2x").AddComponent<Noting>(journal, "a2x");
        engine.CreateGameObject("B").AddComponent<Noting>(journal, "b");
        engine.Step(0.1f);
        journal.clear();
        GetParam().tearDown(engine);
        // A's tree is passed over three times: OnDisable from the parent down, OnDestroy in the
        // same order, then the destructors in reverse. B gets its first hook only after a1 is
        // freed.
        EXPECT_EQ(journal,
                  (Journal{"a1.OnDisable", "a2.OnDisable", "a1c.OnDisable", "a2c.OnDisable", "a2x.OnDisable",
                           "a1.OnDestroy", "a2.OnDestroy", "a1c.OnDestroy", "a2c.OnDestroy", "a2x.OnDestroy",
                           // children last to first, each before its parent's components
                           "a2x.~", "a2c.~", "a1c.~", "a2.~", "a1.~",  //
                           "b.OnDisable", "b.OnDestroy", "b.~"}));
        EXPECT_TRUE(engine.AllGameObjects().empty());
    }
}

TEST_P(WholeSceneTeardown, ObjectsDestroyedOrMadeDuringAnotherOnDestroyGoOnceInTurn) {
    Journal journal;
    {
        TestEngine engine;
        GameObject& a = engine.CreateGameObject("A");
        Noting& first = a.AddComponent<Noting>(journal, "a");
        GameObject& child = a.AddChild("A1");
        child.AddComponent<Noting>(journal, "a1");
        GameObject& b = engine.CreateGameObject("B");
        b.AddComponent<Noting>(journal, "b");
        GameObject& c = engine.CreateGameObject("C");
        c.AddComponent<Noting>(journal, "c");
        engine.CreateGameObject("D").AddComponent<Noting>(journal, "d");
        engine.Step(0.1f);
        // Fires from a's OnDestroy, when A and A1 have both had OnDisable but A1's OnDestroy is
        // still to come.
        first.onDestroy = [&] {
            engine.DestroyImmediate(&child);  // already going with its parent: nothing more
            engine.DestroyImmediate(&c);      // a later root: goes at once, inside this step
            engine.Destroy(&b);               // requested: goes in its turn, once
            engine.CreateGameObject("E").AddComponent<Noting>(journal, "e");  // made while going
        };
        journal.clear();
        GetParam().tearDown(engine);
        // c goes through all its steps between a.OnDestroy and a1.OnDestroy, because
        // DestroyImmediate finishes before it returns. e wakes there too but goes last, after d,
        // as the newest root. Every label has a single OnDestroy and a single destructor entry, so
        // the extra requests for A1 and B add nothing.
        EXPECT_EQ(journal,
                  (Journal{"a.OnDisable", "a1.OnDisable", "a.OnDestroy", "c.OnDisable",  "c.OnDestroy",
                           "c.~",         "e.Awake",      "e.OnEnable",  "a1.OnDestroy", "a1.~",
                           "a.~",         "b.OnDisable",  "b.OnDestroy", "b.~",          "d.OnDisable",
                           "d.OnDestroy", "d.~",          "e.OnDisable", "e.OnDestroy",  "e.~"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeSceneTeardown,
                         ::testing::Values(TeardownCase{"Shutdown", [](TestEngine& e) { e.Shutdown(); }},
                                           TeardownCase{"SceneLoad",
                                                        [](TestEngine& e) {
                                                            e.LoadScene("Empty");
                                                            e.Step(0.1f);
                                                        }}),
                         [](const ::testing::TestParamInfo<TeardownCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

// A scene of many roots with routines goes whole, every routine with it.
class Sleeper : public Component {
protected:
    void Start() override { StartCoroutine(Sleep()); }

private:
    engine::Routine Sleep() {
        // Never finishes by itself, and the wait far outlasts the one 0.1 step below, so a later
        // count of zero has to come from the shutdown.
        for (;;) co_await engine::WaitForSeconds(1000);
    }
};

TEST(Teardown, AShutdownOfManyRootsEndsEveryRoutineAndLeavesNoObject) {
    TestEngine engine;
    for (int i = 0; i < 2000; ++i) engine.CreateGameObject("Root").AddComponent<Sleeper>();
    engine.Step(0.1f);
    // Asserted, so the test stops here if the routines did not start; the zero count below would
    // otherwise prove nothing.
    ASSERT_EQ(engine.RunningRoutineCount(), 2000);
    engine.Shutdown();
    EXPECT_EQ(engine.RunningRoutineCount(), 0);
    EXPECT_TRUE(engine.AllGameObjects().empty());
    EXPECT_EQ(engine.activeScene().rootCount(), 0);
}

}  // namespace
