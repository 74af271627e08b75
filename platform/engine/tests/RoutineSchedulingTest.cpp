/*
 * Runs routines on a test engine with chosen frame lengths and compares the journal they write
 * with an exact expected order. A host component starts each routine and thereby owns it. Small
 * routine functions wait and then note a label, and some also note when their frame is destroyed.
 * Routines hold the journal by reference, so each test declares it before the engine and it
 * outlives them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "testsupport/TestEngine.h"

// How routines waiting on different things are resumed when they come due together, and what
// happens to a waiting routine that is stopped, loses its owner or changes what it waits on.

using engine::Component;
using engine::Coroutine;
using engine::GameObject;
using engine::Routine;
using testsupport::TestEngine;

namespace {

using Journal = std::vector<std::string>;

class Host : public Component {
public:
    // The factory is an ordinary function that calls a routine function, and it is gone once Run
    // returns. Whatever the routine needs later must therefore be passed as a parameter, which its
    // frame keeps, and not left in the factory's captures.
    Coroutine Run(std::function<Routine(Host&)> factory) { return StartCoroutine(factory(*this)); }
};

// Label and wait are taken by value so that they live in the routine's frame across the
// suspension.
Routine WaitThenNote(Journal& journal, std::string label, engine::detail::WaitAwaiter wait) {
    co_await std::move(wait);
    journal.push_back(label);
}

TEST(RoutineScheduling, RoutinesDueInOneFrameResumeInStartOrderWhateverTheyWaitedOn) {
    Journal journal;
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    const auto start = [&](std::string label, engine::detail::WaitAwaiter wait) {
        // Moving the wait out of the capture needs a mutable lambda and leaves the factory good
        // for one call, which is all Run makes.
        host.Run([&journal, label, wait = std::move(wait)](Host&) mutable {
            return WaitThenNote(journal, label, std::move(wait));
        });
    };
    // Deadlines out of order with the starts, on both clocks, with frame waits between them.
    start("game 0.29", engine::WaitForSeconds(0.29f));
    start("next frame", engine::NextFrame());
    start("game 0.21", engine::WaitForSeconds(0.21f));
    start("real 0.25", engine::WaitForSecondsRealtime(0.25f));
    start("until", engine::WaitUntil([] { return true; }));
    start("game 0.25", engine::WaitForSeconds(0.25f));
    start("real 0.1", engine::WaitForSecondsRealtime(0.1f));
    // The step passes the longest deadline, 0.29, so all seven are due together. Sorting by
    // deadline would wrongly put "real 0.1" ahead of the other timed waits.
    engine.Step(0.3f);
    EXPECT_EQ(journal, (Journal{"game 0.29", "next frame", "game 0.21", "real 0.25", "until", "game 0.25",
                                "real 0.1"}));
    EXPECT_EQ(engine.RunningRoutineCount(), 0);
}

// With 300 equal deadlines the time alone cannot decide the order, so the queue has to break ties
// by start order. Two steps of 0.5 add up to exactly 1.
TEST(RoutineScheduling, ManyEqualDeadlinesResumeInStartOrder) {
    Journal journal;
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    Journal expected;
    for (int i = 0; i < 300; ++i) {
        const std::string label = std::to_string(i);
        expected.push_back(label);
        host.Run(
            [&journal, label](Host&) { return WaitThenNote(journal, label, engine::WaitForSeconds(1)); });
    }
    engine.Step(0.5f);
    EXPECT_TRUE(journal.empty());
    engine.Step(0.5f);
    EXPECT_EQ(journal, expected);
}

// A routine moving from one kind of wait to another: each resumption notes its frame.
Routine Wanderer(Journal& journal) {
    // Called right after each resumption, so the number is that of the frame which resumed the
    // routine.
    const auto note = [&](const char* what) {
        journal.push_back(std::string(what) + "@" + std::to_string(engine::Time::frameCount()));
    };
    co_await engine::NextFrame();
    note("next frame");
    co_await engine::WaitForSeconds(0.25f);
    note("game");
    co_await engine::WaitUntil([] { return true; });
    note("until");
    co_await engine::WaitForSecondsRealtime(0.15f);
    note("real");
    co_await engine::WaitForEndOfFrame();
    note("end of frame");
    co_await engine::WaitForEndOfFrame();
    note("end of frame");
    co_await engine::WaitForSeconds(0.1f);
    note("game");
    co_await engine::NextFrame();
    note("next frame");
}

TEST(RoutineScheduling, ARoutineChangingItsKindOfWaitIsResumedOnTheRightFrames) {
    Journal journal;
    TestEngine engine;
    engine.Spawn<Host>().Run([&](Host&) { return Wanderer(journal); });
    // Frame n runs at n tenths of a second. The 0.25 wait begun at 0.1 is due at 0.35, hence frame
    // 4; the 0.15 wait begun at 0.5 is due at 0.65, hence frame 7. The last two frames would
    // reveal a stray resumption.
    engine.RunFrames(12, 0.1f);
    // The first end-of-frame wait is begun inside a frame and ends with it; the second, begun at
    // that frame's end, ends with the next.
    EXPECT_EQ(journal, (Journal{"next frame@1", "game@4", "until@5", "real@7", "end of frame@7",
                                "end of frame@8", "game@9", "next frame@10"}));
}

TEST(RoutineScheduling, AGameTimeWaitFollowsTimeScaleChangesAndARealTimeWaitIgnoresThem) {
    Journal journal;
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    host.Run([&](Host&) { return WaitThenNote(journal, "game", engine::WaitForSeconds(1)); });
    host.Run([&](Host&) { return WaitThenNote(journal, "real", engine::WaitForSecondsRealtime(1)); });
    engine.Step(0.5f);  // game 0.5
    // Scale 0 halts the game clock while real time goes on to 0.5 + 0.25 + 0.2 = 0.95, still short
    // of 1, so neither routine is due.
    engine::Time::SetTimeScale(0);
    engine.Step(0.25f);  // game 0.5
    engine.Step(0.2f);   // game 0.5
    EXPECT_TRUE(journal.empty());
    // At scale 2 the 0.2 step adds 0.4 to game time but only 0.2 to real time, so the real wait
    // ends first. The final 0.05 adds the missing 0.1.
    engine::Time::SetTimeScale(2);
    engine.Step(0.2f);  // game 0.9, real 1.15
    EXPECT_EQ(journal, Journal{"real"});
    engine.Step(0.05f);  // game 1.0
    EXPECT_EQ(journal, (Journal{"real", "game"}));
}

// A wait so short it is due at once still begins to count from the next frame.
class ShortNapInUpdate : public Component {
public:
    // Must be set before the first frame, because Update dereferences it.
    Journal* journal = nullptr;

protected:
    void Update() override {
        // Update runs every frame; the flag keeps it to a single nap, and so to a single "woke".
        if (napped) return;
        napped = true;
        StartCoroutine(WaitThenNote(*journal, "woke", engine::WaitForSeconds(1e-10f)));
    }

private:
    bool napped = false;
};

TEST(RoutineScheduling, AWaitBegunThisFrameIsNotDueBeforeTheNextEvenWhenShorterThanTheClockStep) {
    Journal journal;
    TestEngine engine;
    engine.Spawn<ShortNapInUpdate>().journal = &journal;
    // The nap begins during this frame's update. Although 1e-10 seconds is practically no time, it
    // may not end within the same frame.
    engine.Step(0.1f);
    EXPECT_TRUE(journal.empty());
    engine.Step(0.1f);
    EXPECT_EQ(journal, Journal{"woke"});
}

// --- Routines that end while they wait --------------------------------------------------------

// Locals note their destruction, so a test can see the frame go.
struct Witness {
    Journal& journal;
    std::string label;
    // Runs when the routine's frame is destroyed, whether the routine finished or was ended while
    // suspended.
    ~Witness() { journal.push_back(label + " gone"); }
};

Routine SleepWithWitness(Journal& journal, std::string label, float seconds) {
    // Built in place as the frame's only witness, so one "gone" means one destruction. A routine
    // that was resumed would note "resumed" before it.
    Witness witness{journal, label};
    co_await engine::WaitForSeconds(seconds);
    journal.push_back(label + " resumed");
}

Routine SleepThenRun(Journal& journal, float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    // Noted before the callback runs, so everything the callback causes appears after it in the
    // journal.
    journal.push_back("first resumed");
    then();
}

Routine NoteThenSleep(Journal& journal, std::string label, float seconds) {
    journal.push_back(label + " started");
    co_await engine::WaitForSeconds(seconds);
    journal.push_back(label + " resumed");
}

struct WhileWaitingCase {
    const char* name;
    // Ends the second routine (on `victim`) from inside the first, which comes due in the same frame.
    std::function<void(TestEngine&, Host& victim, Coroutine routine, Journal&)> end;
    // The whole journal after all frames. It also tells the test how many routines should still be
    // running.
    Journal expected;
};

class EndedWhileWaiting : public ::testing::TestWithParam<WhileWaitingCase> {};

TEST_P(EndedWhileWaiting, TheRoutineIsNeverResumedAndItsFrameGoesOnce) {
    // Both routines are due at 0.5, and the first was started earlier, so it resumes first and
    // ends the victim when that one is already due but not yet resumed.
    Journal journal;
    TestEngine engine;
    Host& first = engine.Spawn<Host>();
    Host& victim = engine.Spawn<Host>();
    // Captured by reference because it is assigned only after the first routine has started; the
    // callback reads it later, during the step.
    Coroutine victimRoutine;
    first.Run([&](Host&) {
        return SleepThenRun(journal, 0.5f, [&] { GetParam().end(engine, victim, victimRoutine, journal); });
    });
    victimRoutine = victim.Run([&](Host&) { return SleepWithWitness(journal, "victim", 0.5f); });
    engine.Step(0.5f);
    // Further frames give a wrongly kept queue entry the chance to resume the victim or to destroy
    // its frame again, either of which would add a line.
    engine.RunFrames(3, 0.5f);
    EXPECT_EQ(journal, GetParam().expected);
    // The count is 1 for the case that starts a replacement and 0 for the others, since the first
    // routine has finished and the victim is gone.
    EXPECT_EQ(engine.RunningRoutineCount(),
              static_cast<int>(
                  std::count(GetParam().expected.begin(), GetParam().expected.end(), "replacement started")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndedWhileWaiting,
    ::testing::Values(WhileWaitingCase{"StopCoroutine",
                                       [](TestEngine&, Host& victim, Coroutine routine, Journal&) {
                                           victim.StopCoroutine(routine);
                                       },
                                       {"first resumed", "victim gone"}},
                      WhileWaitingCase{
                          "StopAllCoroutines",
                          [](TestEngine&, Host& victim, Coroutine, Journal&) { victim.StopAllCoroutines(); },
                          {"first resumed", "victim gone"}},
                      WhileWaitingCase{"OwnerDestroyedAtOnce",
                                       [](TestEngine& e, Host& victim, Coroutine, Journal&) {
                                           // Destroys only the component that owns the routine;
                                           // the next case destroys the game object holding it.
                                           e.DestroyImmediate(&victim);
                                       },
                                       {"first resumed", "victim gone"}},
                      WhileWaitingCase{"ObjectDestroyedAtOnce",
                                       [](TestEngine& e, Host& victim, Coroutine, Journal&) {
                                           e.DestroyImmediate(&victim.gameObject());
                                       },
                                       {"first resumed", "victim gone"}},
                      WhileWaitingCase{"ObjectDeactivated",
                                       [](TestEngine&, Host& victim, Coroutine, Journal&) {
                                           // Deactivating the object ends its routines, unlike
                                           // disabling the component, which a later test shows to
                                           // leave them waiting.
                                           victim.gameObject().SetActive(false);
                                       },
                                       {"first resumed", "victim gone"}},
                      // The stopped routine's slot is taken again at once: the new routine must not be
                      // resumed in the old one's place.
                      WhileWaitingCase{"StoppedAndItsSlotReused",
                                       [](TestEngine&, Host& victim, Coroutine routine, Journal& journal) {
                                           victim.StopCoroutine(routine);
                                           // "victim gone" must come before "replacement started",
                                           // so stopping destroys the old frame at once. The 100
                                           // second sleep outlasts the test, so a "replacement
                                           // resumed" could only come from the victim's old queue
                                           // entry.
                                           victim.Run([&journal](Host&) {
                                               return NoteThenSleep(journal, "replacement", 100);
                                           });
                                       },
                                       {"first resumed", "victim gone", "replacement started"}}),
    [](const ::testing::TestParamInfo<WhileWaitingCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST(RoutineScheduling, StoppingAQueuedRoutineBeforeItIsDueEndsIt) {
    Journal journal;
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    const Coroutine routine = host.Run([&](Host&) { return SleepWithWitness(journal, "sleeper", 1); });
    engine.Step(0.5f);
    host.StopCoroutine(routine);
    // Checked without another step: stopping destroys the frame inside the call, not at the next
    // frame.
    EXPECT_EQ(journal, Journal{"sleeper gone"});
    EXPECT_FALSE(engine.IsRoutineRunning(routine));
    // Takes the clock to 2.5 seconds, well past the stopped routine's deadline of 1, where a
    // leftover entry would show.
    engine.RunFrames(4, 0.5f);
    EXPECT_EQ(journal, Journal{"sleeper gone"});
}

TEST(RoutineScheduling, ManyStoppedSleepersLeaveTheOthersOnTime) {
    Journal journal;
    TestEngine engine;
    Host& doomed = engine.Spawn<Host>();
    Host& kept = engine.Spawn<Host>();
    // Enough stopped waits to make the deadline queue drop them, around the ones that stay.
    for (int i = 0; i < 1000; ++i) {
        doomed.Run(
            [&journal](Host&) { return WaitThenNote(journal, "doomed", engine::WaitForSeconds(0.5f)); });
        // Holds for i = 0, 250, 500 and 750, which spreads four lasting waits among the thousand
        // that get stopped.
        if (i % 250 == 0) {
            const std::string label = "kept " + std::to_string(i);
            kept.Run(
                [&journal, label](Host&) { return WaitThenNote(journal, label, engine::WaitForSeconds(1)); });
        }
    }
    doomed.StopAllCoroutines();
    EXPECT_EQ(engine.RunningRoutineCount(), 4);
    // Reaches the stopped routines' deadline, so one that was still queued would write "doomed"
    // here.
    engine.Step(0.5f);
    EXPECT_TRUE(journal.empty());
    engine.Step(0.5f);
    // Removing the stopped waits must not disturb the start order of the remaining ones, which
    // share one deadline.
    EXPECT_EQ(journal, (Journal{"kept 0", "kept 250", "kept 500", "kept 750"}));
}

TEST(RoutineScheduling, ADisabledOwnerKeepsItsQueuedRoutine) {
    Journal journal;
    TestEngine engine;
    Host& host = engine.Spawn<Host>();
    host.Run([&](Host&) { return WaitThenNote(journal, "woke", engine::WaitForSeconds(0.5f)); });
    // Disabling the component leaves its routine running, and the wait still ends on time.
    host.SetEnabled(false);
    engine.Step(0.5f);
    EXPECT_EQ(journal, Journal{"woke"});
}

}  // namespace
