/*
 * Steps coroutine routines through simulated frames and checks on which frame each kind of wait
 * ends, how nested and awaited routines hand control back, and what ends a routine early. Host
 * starts the routines and collects their progress as strings in notes, which the tests compare
 * between steps. A started routine runs at once up to its first wait, so its first note can be
 * there before any frame. Waits and RoutineEnds each run one test body over a table of cases; the
 * other tests cover one rule each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

using engine::Component;
using engine::Coroutine;
using engine::GameObject;
using engine::Routine;
using testsupport::TestEngine;

namespace {

// Runs a routine made by a factory that is handed the component.
class Host : public Component {
public:
    // The factories given here are plain functions that call or are a free coroutine, whose
    // parameters are kept in the coroutine frame. A lambda that was itself a coroutine would lose
    // its captures when factory goes at the end of this call, while the routine is still
    // suspended.
    Coroutine Run(std::function<Routine(Host&)> factory) { return StartCoroutine(factory(*this)); }
    std::vector<std::string> notes;
};

// Taking wait by value keeps the awaiter in the coroutine frame, so it outlives the call that made
// it.
Routine WaitThenNote(Host& host, engine::detail::WaitAwaiter wait) {
    host.notes.push_back("begin");
    co_await std::move(wait);
    host.notes.push_back("end");
}

// The wait is a function and not a ready awaiter because the cases are built before the test body,
// when its engine and time scale are not set up yet.
struct WaitCase {
    const char* name;
    float timeScale;
    std::function<engine::detail::WaitAwaiter()> wait;
    std::vector<float> steps;  // frame durations
    int framesBeforeResume;    // -1: never resumes within the steps
};

class Waits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(Waits, ResumeOnTheRightFrame) {
    const WaitCase& c = GetParam();
    TestEngine engine;
    engine::Time::SetTimeScale(c.timeScale);
    Host& host = engine.Spawn<Host>();
    host.Run([&](Host& h) { return WaitThenNote(h, c.wait()); });
    ASSERT_EQ(host.notes, std::vector<std::string>{"begin"}) << "runs at once up to its first wait";
    int resumedAfter = -1;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        engine.Step(c.steps[i]);
        // Two notes mean the wait is over, and the test on resumedAfter keeps the first such
        // frame. With steps 0.4 and 0.1 for a wait of 0.5, the size is still 1 at i = 0 and
        // becomes 2 at i = 1, which gives 2.
        if (resumedAfter < 0 && host.notes.size() == 2) resumedAfter = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(resumedAfter, c.framesBeforeResume);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Waits,
    ::testing::Values(
        WaitCase{"GameTimeBeforeTheEdge", 1, [] { return engine::WaitForSeconds(0.5f); }, {0.4f}, -1},
        WaitCase{"GameTimeAtTheEdge", 1, [] { return engine::WaitForSeconds(0.5f); }, {0.4f, 0.1f}, 2},
        WaitCase{"GameTimeZeroIsNextFrame", 1, [] { return engine::WaitForSeconds(0); }, {0.01f, 0.01f}, 1},
        WaitCase{
            "GameTimeHalfSpeed", 0.5f, [] { return engine::WaitForSeconds(0.5f); }, {0.5f, 0.4f, 0.1f}, 3},
        WaitCase{"GameTimeFrozenNeverEnds", 0, [] { return engine::WaitForSeconds(0.5f); }, {1, 1, 1, 1}, -1},
        WaitCase{
            "RealTimeBeforeTheEdge", 1, [] { return engine::WaitForSecondsRealtime(0.5f); }, {0.25f}, -1},
        WaitCase{
            "RealTimeAtTheEdge", 1, [] { return engine::WaitForSecondsRealtime(0.5f); }, {0.25f, 0.25f}, 2},
        WaitCase{"RealTimeRunsWhileFrozen",
                 0,
                 [] { return engine::WaitForSecondsRealtime(0.5f); },
                 {0.3f, 0.3f},
                 2},
        WaitCase{"NextFrame", 1, [] { return engine::NextFrame(); }, {0.1f}, 1},
        WaitCase{"EndOfFrame", 1, [] { return engine::WaitForEndOfFrame(); }, {0.1f}, 1}),
    [](const ::testing::TestParamInfo<WaitCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The references let the suspended routine see what the test changes between frames.
Routine CountWhile(Host& host, const bool& flag, int& checks) {
    co_await engine::WaitUntil([&] {
        ++checks;
        return flag;
    });
    host.notes.push_back("until");
    co_await engine::WaitWhile([&] { return flag; });
    host.notes.push_back("while");
}

TEST(Routine, WaitUntilAndWhileAreTestedEachFrame) {
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    bool flag = false;
    int checks = 0;
    host.Run([&](Host& h) { return CountWhile(h, flag, checks); });
    engine.RunFrames(3);
    // Three frames give three checks: the predicate is not tested when the routine starts, only
    // once in each frame.
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(host.notes.empty());
    flag = true;
    engine.Step(0.1f);
    EXPECT_EQ(host.notes, std::vector<std::string>{"until"});
    engine.Step(0.1f);
    EXPECT_EQ(host.notes.size(), 1u);
    flag = false;
    engine.Step(0.1f);
    EXPECT_EQ(host.notes, (std::vector<std::string>{"until", "while"}));
}

Routine Inner(Host& host) {
    host.notes.push_back("inner-begin");
    co_await engine::WaitForSeconds(1);
    host.notes.push_back("inner-end");
}

Routine Outer(Host& host) {
    host.notes.push_back("outer-begin");
    // Awaiting the Routine itself runs Inner as part of this one, without StartCoroutine.
    co_await Inner(host);
    host.notes.push_back("outer-end");
}

TEST(Routine, NestedRoutineRunsInsideAndResumesTheOuter) {
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    host.Run(Outer);
    EXPECT_EQ(host.notes, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    engine.Step(0.5f);
    EXPECT_EQ(host.notes.size(), 2u);
    // The two halves make up Inner's one second. Both end notes appear in this step, so going back
    // to the outer routine costs no extra frame.
    engine.Step(0.5f);
    EXPECT_EQ(host.notes, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    EXPECT_EQ(engine.RunningRoutineCount(), 0);
}

// Takes the handle of a routine that was started on its own, unlike Outer, which awaits one that
// has not been started.
Routine AwaitOther(Host& host, Coroutine other) {
    co_await other;
    host.notes.push_back("other-ended");
}

TEST(Routine, AwaitingAStartedRoutineWaitsForItsEnd) {
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    Coroutine inner = host.Run(Inner);
    host.Run([&](Host& h) { return AwaitOther(h, inner); });
    engine.Step(0.9f);
    EXPECT_EQ(host.notes.back(), "inner-begin");
    engine.Step(0.2f);
    EXPECT_EQ(host.notes.back(), "other-ended");
}

// Locals of a routine note their destruction, so the test can see the frame go.
struct Witness {
    std::vector<std::string>& notes;
    ~Witness() { notes.push_back("frame-destroyed"); }
};

// The loop has no exit, so the witness goes only when the frame is destroyed from outside. It
// writes to a separate vector because Host may be gone by the time the test looks.
Routine Forever(Host& host, std::vector<std::string>& notes) {
    Witness witness{notes};
    for (;;) {
        co_await engine::NextFrame();
        host.notes.push_back("tick");
    }
}

struct EndCase {
    const char* name;
    std::function<void(TestEngine&, Host&, Coroutine)> end;
};

class RoutineEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(RoutineEnds, TheFrameIsDestroyedAndNoMoreStepsRun) {
    // Declared before the engine, so it is destroyed after it and a witness that goes with the
    // engine can still write here.
    std::vector<std::string> notes;
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    const Coroutine routine = host.Run([&](Host& h) { return Forever(h, notes); });
    engine.Step(0.1f);
    EXPECT_EQ(host.notes.size(), 1u);
    engine::Ref<Host> ref(&host);
    GetParam().end(engine, host, routine);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(notes, std::vector<std::string>{"frame-destroyed"});
    // In the OwnerDestroyed case host no longer refers to a live object, so its notes may be read
    // only while the Ref still holds.
    if (ref) {
        EXPECT_EQ(host.notes.size(), 1u);
    }
    EXPECT_EQ(engine.RunningRoutineCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineEnds,
    ::testing::Values(
        EndCase{"OwnerDestroyed", [](TestEngine& e, Host& h, Coroutine) { e.Destroy(&h.gameObject()); }},
        EndCase{"ObjectDeactivated",
                [](TestEngine&, Host& h, Coroutine) { h.gameObject().SetActive(false); }},
        EndCase{"ParentDeactivated",
                [](TestEngine& e, Host& h, Coroutine) {
                    // The host's own object is not switched off here; it becomes inactive through
                    // its parent alone.
                    GameObject& parent = e.CreateGameObject("Parent");
                    h.gameObject().SetParent(&parent);
                    parent.SetActive(false);
                }},
        EndCase{"StopCoroutine", [](TestEngine&, Host& h, Coroutine c) { h.StopCoroutine(c); }},
        EndCase{"StopAllCoroutines", [](TestEngine&, Host& h, Coroutine) { h.StopAllCoroutines(); }}),
    [](const ::testing::TestParamInfo<EndCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Routine, DisablingTheComponentKeepsItsRoutines) {
    std::vector<std::string> notes;
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    host.Run([&](Host& h) { return Forever(h, notes); });
    host.SetEnabled(false);
    engine.RunFrames(2);
    // One tick in each of the two frames: unlike SetActive(false) on the object, disabling the
    // component ends nothing.
    EXPECT_EQ(host.notes.size(), 2u);
}

TEST(Routine, NothingStartsOnAnInactiveObject) {
    std::vector<std::string> notes;
    TestEngine engine;
    testsupport::LogCapture log(true);
    Host& host = engine.Spawn<Host>();
    host.gameObject().SetActive(false);
    // Run still calls the factory; the refusal shows as a handle that tests false and as a logged
    // error.
    EXPECT_FALSE(host.Run([&](Host& h) { return Forever(h, notes); }));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "inactive"));
}

Routine ThrowsAfterAFrame(Host& host) {
    // Waiting first makes the throw happen during a step and not inside the call to Run.
    co_await engine::NextFrame();
    host.notes.push_back("before-throw");
    throw std::runtime_error("routine failed");
}

Routine OuterOfThrower(Host& host) {
    // The exception leaves through this await, so the outer routine ends as well.
    co_await ThrowsAfterAFrame(host);
    host.notes.push_back("never");
}

TEST(Routine, AnExceptionEndsOnlyThatRoutine) {
    std::vector<std::string> notes;
    TestEngine engine;
    testsupport::LogCapture log(true);
    Host& host = engine.Spawn<Host>();
    host.Run(OuterOfThrower);
    host.Run([&](Host& h) { return Forever(h, notes); });
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "routine failed"));
    EXPECT_EQ(std::count(host.notes.begin(), host.notes.end(), "never"), 0);
    EXPECT_EQ(std::count(host.notes.begin(), host.notes.end(), "tick"), 3);
    EXPECT_EQ(engine.RunningRoutineCount(), 1);
}

// Gets a pointer because the handle does not exist yet when the routine is created. Run returns at
// the first wait, so the test has filled in self before the first step reads it.
Routine StopsItself(Host& host, Coroutine* self) {
    co_await engine::NextFrame();
    // The frame is not destroyed under the running code: the body goes on to its next wait and is
    // not resumed from there.
    host.StopCoroutine(*self);
    host.notes.push_back("after-stop");
    co_await engine::NextFrame();
    host.notes.push_back("never");
}

TEST(Routine, StoppingItselfEndsAtTheNextWait) {
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    Coroutine self;
    self = host.Run([&](Host& h) { return StopsItself(h, &self); });
    engine.RunFrames(3);
    EXPECT_EQ(host.notes, std::vector<std::string>{"after-stop"});
}

}  // namespace
