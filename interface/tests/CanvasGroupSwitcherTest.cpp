/*
 * Checks the tab switcher through what a player would notice: the alpha and input of its groups,
 * the active index and the switch event. The fixture builds a switcher with three groups and
 * starts recording its event; tests then ask for switches and step the engine by fixed frames. A
 * switch either finishes inside the call or runs as a crossfade that moves the index and raises
 * the event only at its end. The later tests disturb that path with a second switch, a
 * deactivation or an index outside the list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "interface/widgets/CanvasGroupSwitcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"

using interface::CanvasGroupSwitcher;

namespace {

// Frames of an eighth of a second: a crossfade of half a second moves a quarter each frame.
constexpr float Frame = 0.125f;
constexpr float Fade = 0.5f;

// A switcher over three groups, made with its start group set as the editor would.
class Switcher : public ::testing::Test {
protected:
    // The recorder is attached after the switcher has woken, so the counts in the tests cover only
    // switches they ask for themselves.
    Switcher() {
        switcher = &MakeSwitcher(root, 0);
        for (const auto& group : switcher->ChildrenCanvasGroups()) groups.push_back(group.Get());
        switched.emplace(switcher->OnCanvasGroupSwitched);
    }

    // Three groups and a child without one, which is not a tab.
    static CanvasGroupSwitcher& MakeSwitcher(engine::GameObject& tabs, int startIndex) {
        // The object stays inactive until its children and start index are in place, because the
        // switcher collects its groups and shows the start group when it wakes.
        tabs.SetActive(false);
        for (const char* name : {"First", "Second", "Third"})
            tabs.AddChild(name).AddComponent<engine::CanvasGroup>();
        tabs.AddChild("NoGroup");
        auto& made = tabs.AddComponent<CanvasGroupSwitcher>();
        made.activeIndex = startIndex;
        tabs.SetActive(true);
        return made;
    }

    // Alpha and input of every group, as "1.00+ 0.00- 0.00-" ("+" takes input, "-" does not).
    std::string State() const {
        std::string state;
        for (const engine::CanvasGroup* group : groups) {
            if (!state.empty()) state += ' ';
            // Cuts the six decimals of to_string down to two without rounding, so 0.750000 reads
            // "0.75". The quarter steps used here are exact in binary, so no step can come out as
            // "0.74".
            state += std::to_string(group->alpha()).substr(0, 4);
            // A group that only takes input or only blocks raycasts shows "-", so "+" proves that
            // both are on.
            state += group->interactable() && group->blocksRaycasts() ? '+' : '-';
        }
        return state;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(Frame);
    }

    // The order of these members matters: the engine must exist before root is made from it, and
    // the recorder, declared last, goes away before the engine that owns the switcher.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::GameObject& root = engine.CreateGameObject("Tabs");
    CanvasGroupSwitcher* switcher = nullptr;
    std::vector<engine::CanvasGroup*> groups;
    std::optional<utility::EventRecorder<int>> switched;
};

TEST_F(Switcher, ShowsItsStartGroupWhenItWakesAndCollectsOnlyGroups) {
    EXPECT_EQ(State(), "1.00+ 0.00- 0.00-");
    // Starting at 1 shows that the start index is really used and that group 0 is switched off,
    // which the fixture's own start at 0 cannot show.
    CanvasGroupSwitcher& other = MakeSwitcher(engine.CreateGameObject("OtherTabs"), 1);
    ASSERT_EQ(other.ChildrenCanvasGroups().size(), 3u);
    EXPECT_EQ(other.ChildrenCanvasGroups()[0]->alpha(), 0.0f);
    EXPECT_FALSE(other.ChildrenCanvasGroups()[0]->interactable());
    EXPECT_EQ(other.ChildrenCanvasGroups()[1]->alpha(), 1.0f);
    EXPECT_TRUE(other.ChildrenCanvasGroups()[1]->blocksRaycasts());
    EXPECT_EQ(other.ActiveIndex(), 1);
}

struct AtOnceCase {
    const char* name;
    int target;
    float time;
    const char* state;
};

class SwitcherAtOnce : public Switcher, public ::testing::WithParamInterface<AtOnceCase> {};

// Without a time to fade over, or to the group already shown, the switch is done before the call
// returns.
TEST_P(SwitcherAtOnce, SwitchesBeforeTheCallReturns) {
    switcher->SwitchToCanvasGroup(GetParam().target, GetParam().time);
    EXPECT_EQ(State(), GetParam().state);
    EXPECT_EQ(switcher->ActiveIndex(), GetParam().target);
    EXPECT_FALSE(switcher->crossfading);
    ASSERT_EQ(switched->Count(), 1u);
    EXPECT_EQ(std::get<0>(switched->Last()), GetParam().target);
}

// A NaN time fails every ordered comparison, so a test such as "time <= 0" would let it through to
// a crossfade that never reaches its end. The last case passes a real fade time, yet the switch to
// the active group is still immediate and still raises the event.
INSTANTIATE_TEST_SUITE_P(Cases, SwitcherAtOnce,
                         ::testing::Values(AtOnceCase{"WithoutTime", 2, -1, "0.00- 0.00- 1.00+"},
                                           AtOnceCase{"WithZeroTime", 2, 0.0f, "0.00- 0.00- 1.00+"},
                                           AtOnceCase{"WithATimeThatIsNotANumber", 1, std::nanf(""),
                                                      "0.00- 1.00+ 0.00-"},
                                           AtOnceCase{"ToTheActiveGroup", 0, Fade, "1.00+ 0.00- 0.00-"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Switcher, CrossfadesFrameByFrameWithoutInputAndEndsOnTheFirstFrameAtTheFullTime) {
    switcher->SwitchToCanvasGroup(2, Fade);
    EXPECT_TRUE(switcher->crossfading);
    EXPECT_EQ(State(), "1.00- 0.00- 0.00-") << "neither group takes input during the crossfade";
    Run(1);
    // One frame is 0.125 of 0.5 seconds, a quarter of the way: the old group falls to 0.75 while
    // the new one rises to 0.25.
    EXPECT_EQ(State(), "0.75- 0.00- 0.25-");
    Run(2);
    EXPECT_EQ(State(), "0.25- 0.00- 0.75-");
    // Until the crossfade ends, the index still names the group being left and listeners hear
    // nothing.
    EXPECT_EQ(switcher->ActiveIndex(), 0);
    EXPECT_EQ(switched->Count(), 0u);
    // The fourth frame brings the time to 4 * 0.125 = 0.5, exactly the full fade, so the switch
    // must end here and not one frame later.
    Run(1);
    EXPECT_EQ(State(), "0.00- 0.00- 1.00+");
    EXPECT_EQ(switcher->ActiveIndex(), 2);
    EXPECT_FALSE(switcher->crossfading);
    ASSERT_EQ(switched->Count(), 1u);
    EXPECT_EQ(std::get<0>(switched->Last()), 2);
    Run(8);
    EXPECT_EQ(switched->Count(), 1u);
}

struct InterruptCase {
    const char* name;
    int target;
    float time;
    const char* state;
};

class SwitcherInterrupted : public Switcher, public ::testing::WithParamInterface<InterruptCase> {};

// The group asked for last is the one that stays: the crossfade under way does not finish over it.
TEST_P(SwitcherInterrupted, KeepsTheGroupAskedForLast) {
    switcher->SwitchToCanvasGroup(2, Fade);
    Run(1);
    switcher->SwitchToCanvasGroup(GetParam().target, GetParam().time);
    // The final state is expected straight after the call, even in the case that passes a fade
    // time: a switch asked for during a crossfade is done at once.
    EXPECT_EQ(State(), GetParam().state);
    // Eight frames are a full second, longer than what was left of the first crossfade, so a
    // leftover of it would show here.
    Run(8);
    EXPECT_EQ(State(), GetParam().state);
    EXPECT_EQ(switcher->ActiveIndex(), GetParam().target);
    EXPECT_FALSE(switcher->crossfading);
    // The interrupted crossfade raises no event for its own target; only the last request is
    // announced.
    ASSERT_EQ(switched->Count(), 1u);
    EXPECT_EQ(std::get<0>(switched->Last()), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitcherInterrupted,
                         ::testing::Values(InterruptCase{"ByASwitchAtOnce", 1, 0.0f, "0.00- 1.00+ 0.00-"},
                                           InterruptCase{"ByAnotherCrossfade", 1, Fade, "0.00- 1.00+ 0.00-"},
                                           InterruptCase{"BackToTheGroupItLeft", 0, 0.0f,
                                                         "1.00+ 0.00- 0.00-"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Switcher, ACrossfadeCutShortByDeactivationStillEndsOnItsTarget) {
    switcher->SwitchToCanvasGroup(1, Fade);
    Run(1);
    // Only a quarter of the fade has run at this point, so the full alpha seen after reactivation
    // comes from finishing the switch, not from time passing.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(State(), "0.00- 1.00+ 0.00-");
    EXPECT_EQ(switcher->ActiveIndex(), 1);
    EXPECT_FALSE(switcher->crossfading);
    switcher->SwitchToCanvasGroup(2, Fade);
    EXPECT_TRUE(switcher->crossfading) << "the next switch crossfades again";
}

TEST_F(Switcher, AnInactiveSwitcherSwitchesAtOnce) {
    root.SetActive(false);
    switcher->SwitchToCanvasGroup(2, Fade);
    EXPECT_EQ(State(), "0.00- 0.00- 1.00+");
    EXPECT_FALSE(switcher->crossfading);
}

TEST_F(Switcher, AGroupOutsideTheListIsLoggedAndChangesNothing) {
    // The nearest indices on both sides of the valid range 0 to 2, each tried with and without a
    // fade time, which makes the four log lines counted below.
    for (const int target : {-1, 3}) {
        switcher->SwitchToCanvasGroup(target);
        switcher->SwitchToCanvasGroup(target, Fade);
    }
    EXPECT_EQ(State(), "1.00+ 0.00- 0.00-");
    EXPECT_EQ(switched->Count(), 0u);
    EXPECT_EQ(log.CountContaining("has no canvas group"), 4);
}

}  // namespace
