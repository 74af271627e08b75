#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

using engine::Component;
using engine::GameObject;
using testsupport::TestEngine;

namespace {

// Counts its hooks and the steps of the routine it is asked to start.
class Counter : public Component {
public:
    int disables = 0;
    int routineSteps = 0;
    engine::Routine CountFrames() {
        for (;;) {
            co_await engine::NextFrame();
            ++routineSteps;
        }
    }

protected:
    void OnDisable() override { ++disables; }
};

// Two engines can be alive at once (a game and a tool, or a test that makes a second one): the
// newer one is current, and the older one's objects still work with their own engine.
class TwoEngines : public ::testing::Test {
protected:
    testsupport::LogCapture log{true};  // the second engine warns that it replaces the first
    TestEngine first;
    Counter& counter = first.Spawn<Counter>();
    TestEngine second;
};

TEST_F(TwoEngines, AComponentKnowsTheEngineOfItsObject) {
    EXPECT_EQ(&engine::Engine::Current(), &second);
    EXPECT_EQ(&counter.engine(), &first);
    EXPECT_EQ(&counter.gameObject().engine(), &first);
}

TEST_F(TwoEngines, ChildrenAndComponentsAddedLaterJoinTheObjectsEngine) {
    GameObject& child = counter.gameObject().AddChild("Child");
    Counter& added = child.AddComponent<Counter>();
    EXPECT_EQ(&child.engine(), &first);
    EXPECT_EQ(first.Find("Test/Child"), &child);
    EXPECT_EQ(second.Find("Test/Child"), nullptr);
    EXPECT_EQ(first.FindObjectsOfType<Counter>().size(), 2u);
    EXPECT_TRUE(second.FindObjectsOfType<Counter>().empty());
    EXPECT_TRUE(added.HasAwoken());
}

TEST_F(TwoEngines, RoutinesRunOnTheObjectsEngine) {
    const engine::Coroutine routine = counter.StartCoroutine(counter.CountFrames());
    EXPECT_EQ(first.RunningRoutineCount(), 1);
    EXPECT_EQ(second.RunningRoutineCount(), 0);
    second.Step(0.1f);
    EXPECT_EQ(counter.routineSteps, 0);
    first.Step(0.1f);
    first.Step(0.1f);
    EXPECT_EQ(counter.routineSteps, 2);
    counter.StopCoroutine(routine);
    EXPECT_FALSE(first.IsRoutineRunning(routine));
}

TEST_F(TwoEngines, DeactivatingRunsTheHooksAndEndsTheRoutinesOnTheObjectsEngine) {
    counter.StartCoroutine(counter.CountFrames());
    counter.gameObject().SetActive(false);
    EXPECT_EQ(counter.disables, 1);
    EXPECT_EQ(first.RunningRoutineCount(), 0);
}

TEST_F(TwoEngines, TheStaticHelpersServeAnObjectOnItsOwnEngine) {
    engine::TemplateRegistry::Register("TwoEngines.Tree", [](GameObject& root) { root.AddChild("Leaf"); });
    GameObject& object = counter.gameObject();
    GameObject* made = engine::Instantiate("TwoEngines.Tree", &object);
    engine::Destroy(&object.AddChild("Doomed"));
    engine::DontDestroyOnLoad(object);
    second.Step(0.1f);
    EXPECT_NE(first.Find("Test/Doomed"), nullptr);  // the second engine's frame does not take it
    first.Step(0.1f);
    EXPECT_EQ(first.Find("Test/Doomed"), nullptr);
    EXPECT_EQ(object.scene(), &first.persistentScene());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->engine(), &first);
    EXPECT_EQ(made->parent(), &object);
}

}  // namespace
