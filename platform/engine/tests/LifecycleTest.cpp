/*
 * Checks when the engine calls component hooks, when destruction takes effect, and how lookup and
 * reparenting see the object tree. Recorder components write their hooks into a shared journal,
 * and a table of cases compares that journal with the expected order, with plain marker entries
 * showing what had already run when a call returned. Frames advance only through explicit steps,
 * so the tests decide when deferred work happens. The later tests cover Ref handles, exceptions
 * thrown by hooks, and shutdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;
using testsupport::TestEngine;

namespace {

using Journal = std::vector<std::string>;

// Writes "<label>.<Hook>" for every hook the engine calls.
class Recorder : public Component {
public:
    // Keeps a reference, so the journal must outlive the component. The tests declare it before
    // the engine for that reason: the engine is destroyed first, and its shutdown hooks still
    // write to the journal.
    Recorder(Journal& into, std::string name) : journal(into), label(std::move(name)) {}
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override {
        // Notes the hook before running the callback, so that whatever the callback sets off is
        // listed after it.
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(label + "." + hook); }
    Journal& journal;
    std::string label;
};

struct LifecycleCase {
    const char* name;
    std::function<void(TestEngine&, Journal&)> act;
    Journal expected;
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInTheEngineOrder) {
    Journal journal;
    TestEngine engine;
    GetParam().act(engine, journal);
    // Compared while the engine is still alive, so the hooks of its shutdown are not part of the
    // expected journal.
    EXPECT_EQ(journal, GetParam().expected);
}

void RegisterTree(Journal& journal) {
    // The template keeps a reference to the caller's journal, so each case that instantiates the
    // tree registers it again first; an earlier registration would point at a journal that is
    // gone.
    engine::TemplateRegistry::Register("Tree", [&journal](GameObject& root) {
        root.AddComponent<Recorder>(journal, "root");
        GameObject& child = root.AddChild("Child");
        child.AddComponent<Recorder>(journal, "child");
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleOrder,
    ::testing::Values(
        LifecycleCase{"ActiveObject",
                      [](TestEngine& e, Journal& j) {
                          // On an active object Awake and OnEnable run before AddComponent
                          // returns, while Start waits for the first step and runs just before the
                          // first Update.
                          e.CreateGameObject("A").AddComponent<Recorder>(j, "a");
                          j.push_back("returned");
                          e.Step(0.1f);
                          e.Step(0.1f);
                      },
                      {"a.Awake", "a.OnEnable", "returned", "a.Start", "a.Update", "a.Update"}},
        LifecycleCase{
            "InactiveObjectWaitsForActivation",
            [](TestEngine& e, Journal& j) {
                GameObject& a = e.CreateGameObject("A");
                // Deactivated before the component is added, since Awake would otherwise run at
                // once. The first step then logs nothing, and SetActive(true) runs the held-back
                // hooks before it returns.
                a.SetActive(false);
                a.AddComponent<Recorder>(j, "a");
                e.Step(0.1f);
                j.push_back("activating");
                a.SetActive(true);
                j.push_back("activated");
                e.Step(0.1f);
                a.SetActive(false);
            },
            {"activating", "a.Awake", "a.OnEnable", "activated", "a.Start", "a.Update", "a.OnDisable"}},
        LifecycleCase{"TemplateTreeExistsBeforeAnyAwake",
                      [](TestEngine& e, Journal& j) {
                          RegisterTree(j);
                          // The root's component is added first, yet its Awake runs only after the
                          // child has been built. Awake and OnEnable then run as a pair for the
                          // root before the child gets its own.
                          e.Instantiate("Tree");
                          j.push_back("returned");
                          e.Step(0.1f);
                      },
                      {"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable", "returned",
                       "root.Start", "child.Start", "root.Update", "child.Update"}},
        LifecycleCase{"InstantiateInsideAwake",
                      [](TestEngine& e, Journal& j) {
                          RegisterTree(j);
                          auto& late = e.CreateGameObject("Late");
                          late.SetActive(false);
                          auto& r = late.AddComponent<Recorder>(j, "late");
                          // Set while the object is inactive, because on an active one Awake would
                          // have run before the callback could be assigned. The tree created
                          // inside completes its own hooks before late.OnEnable runs.
                          r.onAwake = [&e](Recorder&) { e.Instantiate("Tree"); };
                          late.SetActive(true);
                          j.push_back("returned");
                      },
                      {"late.Awake", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                       "late.OnEnable", "returned"}},
        LifecycleCase{"DestroyInsideUpdateTakesEffectAtFrameEnd",
                      [](TestEngine& e, Journal& j) {
                          auto& a = e.CreateGameObject("A").AddComponent<Recorder>(j, "a");
                          auto& b = e.CreateGameObject("B").AddComponent<Recorder>(j, "b");
                          (void)b;
                          a.onUpdate = [&e, &j](Recorder& self) {
                              // Takes effect after the updates of this frame: b.Update still
                              // follows the request, then a is disabled and destroyed. The second
                              // step updates b alone.
                              e.Destroy(&self.gameObject());
                              j.push_back("requested");
                          };
                          e.Step(0.1f);
                          e.Step(0.1f);
                      },
                      {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update",
                       "requested", "b.Update", "a.OnDisable", "a.OnDestroy", "b.Update"}},
        LifecycleCase{"DestroyImmediateRunsAtOnceChildrenToo",
                      [](TestEngine& e, Journal& j) {
                          RegisterTree(j);
                          GameObject* tree = e.Instantiate("Tree");
                          e.Step(0.1f);
                          // Drops the creation and first-frame entries, so that what remains comes
                          // from the destruction.
                          j.clear();
                          // The whole tree is disabled first, root before child, and only then
                          // destroyed in the same order, all before the call returns.
                          e.DestroyImmediate(tree);
                          j.push_back("returned");
                          e.Step(0.1f);
                      },
                      {"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy", "returned"}},
        LifecycleCase{"NeverActivatedRunsNoDestructionStep",
                      [](TestEngine& e, Journal& j) {
                          GameObject& a = e.CreateGameObject("A");
                          a.SetActive(false);
                          a.AddComponent<Recorder>(j, "a");
                          // The component never had its Awake, so neither OnDisable nor OnDestroy
                          // runs for it.
                          e.Destroy(&a);
                          e.Step(0.1f);
                          j.push_back("done");
                      },
                      {"done"}},
        LifecycleCase{"DisabledComponentAwakesButDoesNotStart",
                      [](TestEngine& e, Journal& j) {
                          GameObject& a = e.CreateGameObject("A");
                          a.SetActive(false);
                          auto& r = a.AddComponent<Recorder>(j, "a");
                          // Activating the object still runs Awake on a disabled component, but
                          // OnEnable, Start and Update wait until it is enabled.
                          r.SetEnabled(false);
                          a.SetActive(true);
                          e.Step(0.1f);
                          j.push_back("enabling");
                          r.SetEnabled(true);
                          e.Step(0.1f);
                      },
                      {"a.Awake", "enabling", "a.OnEnable", "a.Start", "a.Update"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Destroy, RefReadsEmptyOnlyOnceTheDestructionTookEffect) {
    Journal journal;
    TestEngine engine;
    GameObject& object = engine.CreateGameObject("A");
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    Ref<GameObject> objectRef(&object);
    Ref<Recorder> componentRef(&recorder);
    engine.Destroy(&object);
    // Destroy only marks the object here, so code later in the same frame can still reach it
    // through a Ref.
    EXPECT_TRUE(objectRef) << "deferred: still there until the end of the frame";
    engine.Step(0.1f);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
    engine.Destroy(objectRef.Get());  // a target already gone is fine
    engine.Step(0.1f);
}

TEST(Destroy, DelayedDestroyWaitsForGameTime) {
    TestEngine engine;
    GameObject& object = engine.CreateGameObject("A");
    Ref<GameObject> ref(&object);
    // The delay counts stepped time, not wall-clock time: the object is still there after 0.4 s
    // and gone in the very step that brings the total to 0.5 s.
    engine.Destroy(&object, 0.5f);
    engine.Step(0.4f);
    EXPECT_TRUE(ref);
    engine.Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST(Destroy, SlotReuseDoesNotRevivePreviousRefs) {
    TestEngine engine;
    Ref<GameObject> old(&engine.CreateGameObject("A"));
    engine.DestroyImmediate(old.Get());
    // The new object may take the place of the old one, so a Ref that went by its slot alone would
    // come back to life pointing at B.
    GameObject& fresh = engine.CreateGameObject("B");
    EXPECT_FALSE(old);
    EXPECT_TRUE(Ref<GameObject>(&fresh));
}

TEST(Find, ComponentsAndObjects) {
    Journal journal;
    TestEngine engine;
    GameObject& a = engine.CreateGameObject("A");
    GameObject& b = a.AddChild("B");
    GameObject& c = b.AddChild("C");
    c.SetTag("Player");
    // Added before the recorder on the parent, so that creation order and tree order differ and
    // the result {c, a} can only be creation order.
    auto& inC = c.AddComponent<Recorder>(journal, "c");
    auto& inA = a.AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), &inA) << "self first";
    EXPECT_EQ(b.GetComponentInChildren<Recorder>(), &inC);
    EXPECT_EQ(engine.Find("A/B/C"), &c);
    // A bare name finds an object at any depth here, with no path from the root.
    EXPECT_EQ(engine.Find("C"), &c);
    EXPECT_EQ(engine.FindWithTag("Player"), &c);
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&inC, &inA})) << "creation order";
    // Deactivating B takes its child C out of the searches as well; passing true to
    // GetComponentInChildren brings inactive objects back in.
    b.SetActive(false);
    EXPECT_EQ(b.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Recorder>(true), &inC);
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{&inA}));
    EXPECT_EQ(engine.FindWithTag("Player"), nullptr);
}

TEST(Hierarchy, SiblingOrderAndReparenting) {
    Journal journal;
    TestEngine engine;
    GameObject& parent = engine.CreateGameObject("P");
    GameObject& x = parent.AddChild("X");
    GameObject& y = parent.AddChild("Y");
    GameObject& z = parent.AddChild("Z");
    // The order goes from X, Y, Z to Z, X, Y, which puts Y at index 2. Moving X last then gives Z,
    // Y, X.
    z.SetSiblingIndex(0);
    EXPECT_EQ(parent.GetChild(0), &z);
    EXPECT_EQ(y.GetSiblingIndex(), 2);
    x.SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(2), &x);
    GameObject& other = engine.CreateGameObject("Q");
    other.SetActive(false);
    y.AddComponent<Recorder>(journal, "y");
    // Removes the Awake and OnEnable entries that adding the component produced.
    journal.clear();
    // The new parent is inactive, so the move alone disables the component, without a SetActive
    // call on Y.
    y.SetParent(&other, false);
    EXPECT_EQ(y.parent(), &other);
    EXPECT_FALSE(y.activeInHierarchy());
    EXPECT_EQ(journal, (Journal{"y.OnDisable"}));
    // Without a parent the object is a root of the active scene and active again, since its own
    // flag was never cleared.
    y.SetParent(nullptr);
    EXPECT_TRUE(y.activeInHierarchy());
    EXPECT_EQ(y.scene(), &engine.activeScene());
    parent.SetParent(&x);  // a cycle is refused
    EXPECT_EQ(parent.parent(), nullptr);
}

class Thrower : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so the count shows how often the hook was entered.
        ++updates;
        throw std::runtime_error("boom");
    }
};

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST(Exceptions, AThrowingHookIsLoggedAndTheLoopGoesOn) {
    TestEngine engine;
    testsupport::LogCapture log(true);
    // Spawned before the counter, so the counter's three updates show that a throw doesn't cut off
    // the components after it. The thrower isn't disabled either: three frames give three calls
    // and three logged exceptions.
    auto& thrower = engine.Spawn<Thrower>();
    auto& counter = engine.Spawn<Counter>();
    engine.RunFrames(3);
    EXPECT_EQ(thrower.updates, 3);
    EXPECT_EQ(counter.updates, 3);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "boom"));
}

TEST(Quit, EveryDestructionStepRunsAtShutdown) {
    // Lives outside the block because the entries checked are written while the engine is being
    // destroyed.
    Journal journal;
    {
        TestEngine engine;
        engine.CreateGameObject("Scene").AddComponent<Recorder>(journal, "s");
        GameObject& kept = engine.CreateGameObject("Kept");
        kept.AddComponent<Recorder>(journal, "p");
        engine.DontDestroyOnLoad(kept);
        engine.Step(0.1f);
        journal.clear();
    }
    // The scene object is disabled and destroyed completely before the kept one is touched, so a
    // kept object can't count on scene objects in its own OnDisable or OnDestroy.
    EXPECT_EQ(journal, (Journal{"s.OnDisable", "s.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

}  // namespace
