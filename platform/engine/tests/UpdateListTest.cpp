/*
 * Applies one change to a small scene and checks whether the counted component updates in the
 * following frame. The same table feeds two tests: one makes the change between two steps, the
 * other from inside another component's update during the second step. Both take a first step to
 * prove that the component was running before the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "testsupport/TestEngine.h"

// The per-frame list keeps its own note of whether each component runs: every change of the
// component's enabled state, its object's place and activity, or its destruction must reach it
// before the next Update, also when the change is made by an earlier component in the same frame.

using engine::Component;
using engine::GameObject;
using testsupport::TestEngine;

namespace {

// Counts into an int owned by the test, because some rows destroy the component before the count
// is read. The int is declared ahead of the engine and so outlives every component in it.
class Counter : public Component {
public:
    explicit Counter(int& count) : updates(count) {}

protected:
    void Update() override { ++updates; }

private:
    int& updates;
};

// Runs a given function once, from within its own update, to make a change in the middle of a
// frame.
class Earlier : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // The member is emptied before the call, so the function runs in one frame only. The check
        // is needed because calling an empty std::function throws.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// References to the scene handed to a row's change. After a destroying row some of them dangle, so
// the tests read only the separate count afterwards.
struct Objects {
    TestEngine& engine;
    GameObject& parent;
    GameObject& object;
    Counter& counter;
    GameObject& inactive;
};

struct UpdateCase {
    const char* name;
    std::function<void(Objects&)> change;
    // 1 if the counter must still run after the change, 0 if not.
    int updatesInTheNextFrame;
};

class UpdateFollowsChanges : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(UpdateFollowsChanges, MadeBetweenFrames) {
    int updates = 0;
    TestEngine engine;
    // Has no function set, so it does nothing here; the scene is the same as in the test below.
    engine.Spawn<Earlier>();
    GameObject& parent = engine.CreateGameObject("Parent");
    GameObject& object = parent.AddChild("Object");
    Counter& counter = object.AddComponent<Counter>(updates);
    GameObject& inactive = engine.CreateGameObject("Inactive");
    inactive.SetActive(false);
    engine.Step(0.1f);
    ASSERT_EQ(updates, 1);
    Objects scene{engine, parent, object, counter, inactive};
    GetParam().change(scene);
    engine.Step(0.1f);
    EXPECT_EQ(updates, 1 + GetParam().updatesInTheNextFrame);
}

TEST_P(UpdateFollowsChanges, MadeByAnEarlierComponentInTheSameFrame) {
    int updates = 0;
    TestEngine engine;
    // Must be spawned before the Counter: the rows that expect 0 hold only if this update comes
    // first in the frame.
    Earlier& earlier = engine.Spawn<Earlier>();
    GameObject& parent = engine.CreateGameObject("Parent");
    GameObject& object = parent.AddChild("Object");
    Counter& counter = object.AddComponent<Counter>(updates);
    GameObject& inactive = engine.CreateGameObject("Inactive");
    inactive.SetActive(false);
    engine.Step(0.1f);
    ASSERT_EQ(updates, 1);
    Objects scene{engine, parent, object, counter, inactive};
    // Captures `scene` by reference, which is fine because the function runs and is dropped during
    // the Step below.
    earlier.onUpdate = [&] { GetParam().change(scene); };
    engine.Step(0.1f);
    EXPECT_EQ(updates, 1 + GetParam().updatesInTheNextFrame);
}

// Rows that undo their change expect exactly 1: a component taken out and put back must neither be
// lost nor run twice in a frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateFollowsChanges,
    ::testing::Values(
        UpdateCase{"Nothing", [](Objects&) {}, 1},
        UpdateCase{"Disabled", [](Objects& s) { s.counter.SetEnabled(false); }, 0},
        UpdateCase{"DisabledAndEnabledAgain",
                   [](Objects& s) {
                       s.counter.SetEnabled(false);
                       s.counter.SetEnabled(true);
                   },
                   1},
        UpdateCase{"ObjectDeactivated", [](Objects& s) { s.object.SetActive(false); }, 0},
        UpdateCase{"ParentDeactivated", [](Objects& s) { s.parent.SetActive(false); }, 0},
        UpdateCase{"ParentDeactivatedAndActivatedAgain",
                   [](Objects& s) {
                       s.parent.SetActive(false);
                       s.parent.SetActive(true);
                   },
                   1},
        UpdateCase{"MovedUnderAnInactiveParent", [](Objects& s) { s.object.SetParent(&s.inactive); }, 0},
        UpdateCase{"MovedUnderAnInactiveParentAndOutAgain",
                   [](Objects& s) {
                       s.object.SetParent(&s.inactive);
                       // Leaves the object without a parent instead of returning it to Parent; it
                       // must run there too.
                       s.object.SetParent(nullptr);
                   },
                   1},
        UpdateCase{"InactiveParentActivated",
                   [](Objects& s) {
                       s.object.SetParent(&s.inactive);
                       s.inactive.SetActive(true);
                   },
                   1},
        UpdateCase{"ComponentDestroyedAtOnce", [](Objects& s) { s.engine.DestroyImmediate(&s.counter); }, 0},
        UpdateCase{"ObjectDestroyedAtOnce", [](Objects& s) { s.engine.DestroyImmediate(&s.object); }, 0},
        UpdateCase{"ParentDestroyedAtOnce", [](Objects& s) { s.engine.DestroyImmediate(&s.parent); }, 0}),
    [](const ::testing::TestParamInfo<UpdateCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
