/*
 * Runs the battle display inside a DisplayScene and checks what a fight's events do to its
 * portraits, bars, alert lines, timer and touch buttons, and to the statistics, achievements and
 * survival run behind it. A test adjusts Config() before Start(), then forces or scripts events
 * through Match() and steps the scene with Frames() so that they take effect. The parameterized
 * suites keep their cases in small structs whose name becomes part of the test's name. Many
 * expected numbers rest on fighters with 800 life points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/AchievementIdentifiers.h"
#include "testsupport/fight/HudTestSupport.h"

namespace {

using core::PlayMode;
using hudtest::DisplayScene;

constexpr const char* FullLifeRound = VorquelEntity::AchievementIdentifiers::FullLifeRoundDefault;

// What an alert line holds: the message showing, then those waiting.
std::vector<std::string> Lines(const fight::GameplayAlert& alert) {
    // The showing message goes in first, so the last element is the one alerted most recently,
    // whether it is showing or still waiting.
    std::vector<std::string> lines;
    if (alert.MessageActive()) lines.push_back(alert.text->text());
    lines.insert(lines.end(), alert.MessageQueue().begin(), alert.MessageQueue().end());
    return lines;
}

TEST(BattleDisplay, ShowsThePlayersPortraitsWithoutTheirHealthBars) {
    DisplayScene scene;
    scene.Start();
    const fight::CustomBattleGUI& display = scene.Display();
    // The assertion ends the test here if player 1 has no sprite, before the next line reaches
    // into the optional.
    ASSERT_TRUE(display.player1Portrait->CharacterSprite().has_value());
    EXPECT_EQ(display.player1Portrait->CharacterSprite()->texture, "Aren-small");
    EXPECT_EQ(display.player2Portrait->CharacterSprite()->texture, "Brisa-small");
    EXPECT_FALSE(display.player1Portrait->HealthBarActive());
    EXPECT_FALSE(display.player2Portrait->healthBar->activeInHierarchy());
}

// The length of knockedOut also sets the round under test: {2, 1} plays two rounds and leaves the
// scene in the third.
struct RoundCase {
    const char* name;
    int totalRounds;
    std::vector<int> knockedOut;  // the loser of each round before
    const char* alert;
};

class BattleDisplayRounds : public ::testing::TestWithParam<RoundCase> {};

TEST_P(BattleDisplayRounds, EachRoundBeginAlertsTheMainLineAndFillsBothLifeBarsAtOnce) {
    const RoundCase& c = GetParam();
    DisplayScene scene;
    scene.Config().roundOptions.totalRounds = c.totalRounds;
    scene.Start();
    for (const int player : c.knockedOut) {
        scene.Match().ForceKnockOut(player);
        scene.Frames(2);  // the round ends, the next begins
    }
    const fight::CustomBattleGUI& display = scene.Display();
    // Each knock-out leads to one more round, so {2, 1} must have produced three round begins.
    ASSERT_EQ(scene.TraceOf("RoundBegin").size(), c.knockedOut.size() + 1);
    const std::vector<std::string> lines = Lines(*display.mainAlert);
    // The alerts pile up rather than replace each other. Two knock-outs take only four frames, too
    // few for the first message to run out, so one line per round is still held.
    ASSERT_EQ(lines.size(), c.knockedOut.size() + 1);
    EXPECT_EQ(lines.back(), c.alert);
    // The loser of the round before starts full again, and its bar shows it at once.
    EXPECT_FLOAT_EQ(display.player1LifeBar->currentfillRatio, 1.0f);
    EXPECT_FLOAT_EQ(display.player2LifeBar->currentfillRatio, 1.0f);
}

// "Final Round" depends on the rounds still possible, not on the number reached: after {2, 1} each
// side has one win and the third round decides, while in a fight of one round the first is already
// the last.
INSTANTIATE_TEST_SUITE_P(Cases, BattleDisplayRounds,
                         ::testing::Values(RoundCase{"FirstOfThree", 3, {}, "Round 1"},
                                           RoundCase{"SecondOfThree", 3, {2}, "Round 2"},
                                           RoundCase{"DecidingThirdOfThree", 3, {2, 1}, "Final Round"},
                                           RoundCase{"TheOnlyRound", 1, {}, "Final Round"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Three presses by player 1 are followed from the hits through the alert line and the statistics
// to player 2's life bar.
TEST(BattleDisplay, HitsDrainTheLifeBarAndCombosAlertTheAttackersLineAndTheStatistics) {
    DisplayScene scene;
    // A round time of 0 means no limit, so a time over cannot interfere with the hits.
    scene.Config().roundOptions.roundTime = 0.0f;
    scene.Start();
    const std::int64_t at = scene.Match().Frame();
    // The presses are placed relative to the current frame, eight frames apart, close enough for
    // the hits to join into one combo.
    scene.Match().SetScript(1,
                            fightengine::InputScript().Press(at + 2, 1).Press(at + 10, 1).Press(at + 18, 1));
    scene.Frames(60);
    const fight::CustomBattleGUI& display = scene.Display();
    // Three hits make two alerts, because a single hit is not yet a combo: the second reports 2
    // and the third reports 3.
    ASSERT_EQ(scene.TraceOf("Hit P1").size(), 3u);
    ASSERT_EQ(scene.TraceOf("Alert P1").size(), 2u);
    EXPECT_EQ(Lines(*display.player1Alert), (std::vector<std::string>{"2 Hit Combo", "3 Hit Combo"}));
    EXPECT_TRUE(Lines(*display.player2Alert).empty());
    EXPECT_EQ(Lines(*display.mainAlert), (std::vector<std::string>{"Round 1"}));
    // The longest combo reaches the statistics only through the alerts.
    EXPECT_EQ(scene.stats->battleStats.maximumCombo, 3);
    EXPECT_EQ(scene.stats->battleStats.selfSuccessfulHits, 3);
    const float left = scene.fight->GetPlayer2()->currentLifePoints;
    // The hits take 40, 50 and 70 points, 160 together. That leaves 640 of 800, a fill ratio of
    // 0.8.
    EXPECT_FLOAT_EQ(left, 800.0f - 40.0f - 50.0f - 70.0f);
    EXPECT_FLOAT_EQ(display.player2LifeBar->FillRatio(), left / 800.0f);
    // FillRatio is the target and currentfillRatio is what the bar shows on its way there. After
    // 60 frames the shown value must have left 1 without having reached 0.8.
    EXPECT_LT(display.player2LifeBar->currentfillRatio, 1.0f);
    EXPECT_GT(display.player2LifeBar->currentfillRatio, display.player2LifeBar->FillRatio());
}

TEST(BattleDisplay, TheTokensOfAPlayersAlertComeFromThatPlayersSide) {
    DisplayScene scene;
    scene.Config().roundOptions.roundTime = 0.0f;
    scene.Config().alertTexts.round = "Round %round% %combo% %character%";
    // The combo token stands in this text twice, so replacing only its first occurrence would fail
    // the test.
    scene.Config().alertTexts.combo = "%character%: %combo% hits in round %round%, %combo%!";
    scene.Start();
    const std::int64_t at = scene.Match().Frame();
    // Player 2 attacks here, so the character token has to become Brisa, the attacker's name, and
    // player 1's line has to stay empty.
    scene.Match().SetScript(2, fightengine::InputScript().Press(at + 2, 1).Press(at + 10, 1));
    scene.Frames(40);
    const fight::CustomBattleGUI& display = scene.Display();
    EXPECT_EQ(Lines(*display.player2Alert), (std::vector<std::string>{"Brisa: 2 hits in round 1, 2!"}));
    EXPECT_TRUE(Lines(*display.player1Alert).empty());
    // A round text goes to the main line, where only the round is filled in.
    EXPECT_EQ(Lines(*display.mainAlert), (std::vector<std::string>{"Round 1 %combo% %character%"}));
    // The maximum combo is not reserved for player 1: the foe's two hits count as well.
    EXPECT_EQ(scene.stats->battleStats.maximumCombo, 2);
}

// The points are a fighter's maximum life and the lives are what is left when time runs out. The
// winner is a player number, 1 or 2.
struct TimeOverCase {
    const char* name;
    float points1;
    float life1;
    float points2;
    float life2;
    int winner;
};

class BattleDisplayTimeOver : public ::testing::TestWithParam<TimeOverCase> {};

// A time over must turn the loser's remaining life into 0 while the winner keeps some, and it must
// alert the main line.
TEST_P(BattleDisplayTimeOver, TheSmallerShareOfLifeLosesAndEqualSharesGoAgainstPlayer2) {
    const TimeOverCase& c = GetParam();
    DisplayScene scene;
    scene.Config().characters[0].lifePoints = c.points1;
    scene.Config().characters[1].lifePoints = c.points2;
    scene.Start();
    // The lives are set after the start, because the fighters begin the round with life of their
    // own.
    scene.Match().SetLife(1, c.life1);
    scene.Match().SetLife(2, c.life2);
    scene.Match().ForceTimeOver();
    scene.Frames(1);
    // Taking the winner from 3 gives the other player: 3 - 1 is 2 and 3 - 2 is 1.
    const int loser = 3 - c.winner;
    const std::vector<std::string> ends = scene.TraceOf("RoundEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(ends[0].find("RoundEnd P" + std::to_string(c.winner) + " P" + std::to_string(loser)),
              std::string::npos)
        << ends[0];
    EXPECT_EQ(scene.Match().GetFighter(loser).Character().currentLifePoints, 0.0f);
    EXPECT_GT(scene.Match().GetFighter(c.winner).Character().currentLifePoints, 0.0f);
    EXPECT_EQ(Lines(*scene.Display().mainAlert).back(), "Time out!");
}

// Shares are compared, not points: 500 of 800 is 0.625 and beats 600 of 1000, which is 0.6. With
// 400 of 800 against 500 of 1000 both shares are 0.5, and the tie goes to player 1.
INSTANTIATE_TEST_SUITE_P(Cases, BattleDisplayTimeOver,
                         ::testing::Values(TimeOverCase{"PlayerOneHasLessLeft", 800, 300, 800, 500, 2},
                                           TimeOverCase{"PlayerTwoHasLessLeft", 800, 500, 800, 300, 1},
                                           TimeOverCase{"EqualLivesGoAgainstPlayerTwo", 800, 400, 800, 400,
                                                        1},
                                           TimeOverCase{"EqualSharesOfUnequalLives", 800, 400, 1000, 500, 1},
                                           TimeOverCase{"MorePointsButASmallerShare", 800, 500, 1000, 600, 1},
                                           TimeOverCase{"UntouchedBoth", 800, 800, 800, 800, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct TimerCase {
    const char* name;
    float roundTime;
    int frames;
    const char* shown;
};

class BattleDisplayTimer : public ::testing::TestWithParam<TimerCase> {};

// The remaining time is rounded up to whole seconds. One frame into 99 seconds still reads 99, 60
// frames make a full second and read 98, and 2.5 seconds read 3.
TEST_P(BattleDisplayTimer, ShowsTheWholeSecondsBegunOrInfinity) {
    const TimerCase& c = GetParam();
    DisplayScene scene;
    scene.Config().roundOptions.roundTime = c.roundTime;
    scene.Start();
    scene.Frames(c.frames);
    EXPECT_EQ(scene.Display().timerText->text(), c.shown);
    // This shows that the timer event really came, so the text is not just one left in the label.
    EXPECT_FALSE(scene.TraceOf("Timer").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleDisplayTimer,
                         ::testing::Values(TimerCase{"NoTimeLimit", 0.0f, 30, "∞"},
                                           TimerCase{"AtTheStart", 99.0f, 0, "99"},
                                           TimerCase{"ASecondBegunCountsWhole", 99.0f, 1, "99"},
                                           TimerCase{"AfterOneSecond", 99.0f, 60, "98"},
                                           TimerCase{"AHalfSecondShowsAsOne", 2.5f, 0, "3"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The ratio is the health the fighter brings along and the life is what it should start with, in
// points.
struct CarriedCase {
    const char* name;
    PlayMode mode;
    float ratio;
    float life;
};

class BattleDisplayCarriedHealth : public ::testing::TestWithParam<CarriedCase> {};

TEST_P(BattleDisplayCarriedHealth, TheFighterStartsWithTheHealthItBroughtAndAtLeastOnePoint) {
    const CarriedCase& c = GetParam();
    DisplayScene scene(c.mode);
    const std::vector<std::int32_t> team{7, 8, 9};
    // The survival run and the story team both receive the ratio whatever the mode is, so the mode
    // alone decides which is used. Versus and practice must ignore both.
    scene.survival->Initialize(team);
    scene.survival->playerTeamHealth[0] = c.ratio;
    scene.story->playerTeam.InitializeMembers(team);
    scene.story->playerTeam.SelectMemberWithIdentifier(7);
    scene.story->playerTeam.SelectedMember()->SetHealthRatio(c.ratio);
    scene.Start();
    EXPECT_FLOAT_EQ(scene.fight->GetPlayer1()->currentLifePoints, c.life);
    EXPECT_FLOAT_EQ(scene.fight->GetPlayer2()->currentLifePoints, 800.0f);
    // The bar has to show the carried life from the start instead of easing down to it from full.
    EXPECT_FLOAT_EQ(scene.Display().player1LifeBar->currentfillRatio, std::min(1.0f, c.life / 800.0f));
}

// The expected lives fit the whole points of the share plus one, capped at the maximum. A quarter
// of 800 gives 200 + 1 = 201, a ratio of 0.0001 gives 0 + 1 = 1, and 0.9999 gives 799 + 1 = 800.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattleDisplayCarriedHealth,
    ::testing::Values(CarriedCase{"SurvivalAtAQuarter", PlayMode::Survival, 0.25f, 201.0f},
                      CarriedCase{"StoryAtHalf", PlayMode::Story, 0.5f, 401.0f},
                      CarriedCase{"StoryAlmostDown", PlayMode::Story, 0.0001f, 1.0f},
                      // At full health the fighter starts at its life points, not one above.
                      CarriedCase{"SurvivalAtFullHealth", PlayMode::Survival, 1.0f, 800.0f},
                      CarriedCase{"StoryAtFullHealth", PlayMode::Story, 1.0f, 800.0f},
                      CarriedCase{"StoryAlmostFull", PlayMode::Story, 0.9999f, 800.0f},
                      CarriedCase{"VersusKeepsFullLife", PlayMode::Versus, 0.25f, 800.0f},
                      CarriedCase{"PracticeKeepsFullLife", PlayMode::Practice, 0.25f, 800.0f}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The share is the filled part of the gauge; the two flags tell whether the special and the
// ultimate button should look enabled.
struct GaugeCase {
    const char* name;
    float share;
    bool special;
    bool ultimate;
};

class BattleDisplayGauge : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(BattleDisplayGauge, TintsTheSpecialButtonsByThePlayersGauge) {
    const GaugeCase& c = GetParam();
    DisplayScene scene;
    // With a maximum of 1, the points passed to SetGauge are the share itself.
    scene.Config().characters[0].maxGaugePoints = 1.0f;
    scene.Start();
    scene.Match().SetGauge(1, c.share);
    scene.Frames(1);
    const fight::CustomBattleGUI& display = scene.Display();
    EXPECT_FLOAT_EQ(display.player1SpecialBar->FillRatio(), c.share);
    ASSERT_TRUE(display.button3Adapter);
    ASSERT_TRUE(display.button4Adapter);
    // The tint is read from the animator on the touch control, so the test sees the colour the
    // button really uses and not a value kept by the adapter.
    const auto tint = [&](const char* name) {
        return scene.rig->FindControl(name)
            ->GetComponent<fightengine::ButtonSpriteAnimator>()
            ->NeutralColor();
    };
    EXPECT_EQ(tint("Button-3"),
              c.special ? fight::TouchButtonAdapter::EnabledTint : fight::TouchButtonAdapter::DisabledTint);
    EXPECT_EQ(tint("Button-4"),
              c.ultimate ? fight::TouchButtonAdapter::EnabledTint : fight::TouchButtonAdapter::DisabledTint);
}

// Button-3 lights up at half a gauge and Button-4 at a full one, each with a small tolerance:
// 0.4999 is enough for the special and 0.4998 is not, and 0.9999 is enough for the ultimate.
INSTANTIATE_TEST_SUITE_P(Cases, BattleDisplayGauge,
                         ::testing::Values(GaugeCase{"Empty", 0.0f, false, false},
                                           GaugeCase{"JustShortOfHalf", 0.4998f, false, false},
                                           GaugeCase{"AlmostHalf", 0.4999f, true, false},
                                           GaugeCase{"Half", 0.5f, true, false},
                                           GaugeCase{"AlmostFull", 0.9999f, true, true},
                                           GaugeCase{"Full", 1.0f, true, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A maximum of 0 would make the share a division by zero. Both bars must come out as exactly 0,
// and the button must stay disabled.
TEST(BattleDisplay, MaximumsOfZeroShowEmptyBarsAndFaintButtons) {
    DisplayScene scene;
    scene.Config().characters[0].maxGaugePoints = 0.0f;
    scene.Config().characters[1].lifePoints = 0.0f;
    scene.Start();
    const fight::CustomBattleGUI& display = scene.Display();
    EXPECT_EQ(display.player2LifeBar->currentfillRatio, 0.0f);
    const auto* rect = display.player2LifeBar->fill->gameObject().GetComponent<engine::RectTransform>();
    // Even an empty bar keeps its fill at the minimum width: the ratio is 0 while the right anchor
    // stands at minimumFillX.
    EXPECT_FLOAT_EQ(rect->anchorMax().x, display.player2LifeBar->minimumFillX);
    scene.Frames(1);
    EXPECT_EQ(display.player1SpecialBar->FillRatio(), 0.0f);
    EXPECT_EQ(display.player1SpecialBar->currentfillRatio, 0.0f);
    const auto* tint = scene.rig->FindControl("Button-3")->GetComponent<fightengine::ButtonSpriteAnimator>();
    EXPECT_EQ(tint->NeutralColor(), fight::TouchButtonAdapter::DisabledTint);
}

TEST(BattleDisplay, ATimeOverAgainstAFighterWithoutLifePointsGoesAgainstThatFighter) {
    // A share of no maximum is none at all, not an infinite one.
    DisplayScene scene;
    scene.Config().characters[0].lifePoints = 0.0f;
    scene.Start();
    // Player 1 holds more points, 500 against 100, but its maximum is 0 and its share counts as 0.
    // Player 2 has 100 of 800, a share of 0.125, and wins with its life untouched.
    scene.Match().SetLife(1, 500.0f);
    scene.Match().SetLife(2, 100.0f);
    scene.Match().ForceTimeOver();
    scene.Frames(1);
    EXPECT_EQ(scene.fight->GetPlayer1()->currentLifePoints, 0.0f);
    EXPECT_EQ(scene.fight->GetPlayer2()->currentLifePoints, 100.0f);
}

TEST(BattleDisplay, OnTheLanClientTheButtonsFollowPlayer2sGauge) {
    for (const bool host : {true, false}) {
        // The trace names the side in a failure message, since both passes run the same checks.
        SCOPED_TRACE(host ? "host" : "client");
        DisplayScene scene(PlayMode::Online);
        scene.hub->isNetworkHost = host;
        scene.Start();
        // The gauges are set to opposite extremes, so reading the wrong player's gauge would turn
        // the expected tint around on either side.
        scene.Match().SetGauge(1, 100.0f);
        scene.Match().SetGauge(2, 0.0f);
        scene.Frames(1);
        const auto* tint =
            scene.rig->FindControl("Button-4")->GetComponent<fightengine::ButtonSpriteAnimator>();
        EXPECT_EQ(tint->NeutralColor(),
                  host ? fight::TouchButtonAdapter::EnabledTint : fight::TouchButtonAdapter::DisabledTint);
    }
}

// The host flag matters in the online cases only; it tells which of the two fighters belongs to
// this device.
struct FullLifeCase {
    const char* name;
    PlayMode mode;
    bool host;
    int roundWinner;
    float winnersLife;
    bool unlocked;
};

class BattleDisplayFullLife : public ::testing::TestWithParam<FullLifeCase> {};

TEST_P(BattleDisplayFullLife, ARoundTheDevicesOwnFighterWinsAtFullLifeUnlocksTheAchievement) {
    const FullLifeCase& c = GetParam();
    DisplayScene scene(c.mode);
    scene.hub->isNetworkHost = c.host;
    scene.Start();
    scene.Match().SetLife(c.roundWinner, c.winnersLife);
    // The winner's life is set before the other fighter is knocked out, because the round's end is
    // where it is compared with the maximum.
    scene.Match().ForceKnockOut(3 - c.roundWinner);
    scene.Frames(1);
    ASSERT_EQ(scene.TraceOf("RoundEnd").size(), 1u);
    // Comparing the whole list also catches a second unlock or a different achievement.
    EXPECT_EQ(scene.achievements->unlocked,
              c.unlocked ? std::vector<std::string>{FullLifeRound} : std::vector<std::string>{});
}

// Full life allows a tiny margin: 799.9995 of 800 still counts, 799 does not. The foe's untouched
// win unlocks nothing, and on the LAN client the roles of players 1 and 2 are exchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, BattleDisplayFullLife,
    ::testing::Values(FullLifeCase{"Untouched", PlayMode::Versus, false, 1, 800.0f, true},
                      FullLifeCase{"WithinATinyMargin", PlayMode::Versus, false, 1, 799.9995f, true},
                      FullLifeCase{"OnePointDown", PlayMode::Versus, false, 1, 799.0f, false},
                      FullLifeCase{"TheFoeUntouched", PlayMode::Versus, false, 2, 800.0f, false},
                      FullLifeCase{"LanHostUntouched", PlayMode::Online, true, 1, 800.0f, true},
                      // On the LAN client the device's own fighter is player 2.
                      FullLifeCase{"LanClientUntouched", PlayMode::Online, false, 2, 800.0f, true},
                      FullLifeCase{"LanClientWhenTheHostWins", PlayMode::Online, false, 1, 800.0f, false},
                      // The training dummy does not fight back.
                      FullLifeCase{"PracticeAgainstTheDummy", PlayMode::Practice, false, 1, 800.0f, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(BattleDisplay, AStoryFighterAtFullHealthWhoWinsARoundUntouchedEarnsTheFullLifeRound) {
    DisplayScene scene(PlayMode::Story);
    scene.Config().roundOptions.totalRounds = 1;
    const std::vector<std::int32_t> team{7, 8, 9};
    // The members keep the health InitializeMembers gives them. The fighter must then begin at
    // exactly its life points, or its untouched win would not compare as full life.
    scene.story->playerTeam.InitializeMembers(team);
    scene.story->playerTeam.SelectMemberWithIdentifier(7);
    scene.Start();
    scene.Match().ForceKnockOut(2);
    scene.Frames(1);
    EXPECT_EQ(scene.achievements->unlocked, std::vector<std::string>{FullLifeRound});
}

// The stored ratio, the victory flag and the combat counter are what the survival run should hold
// after the game has ended.
struct SurvivalEndCase {
    const char* name;
    int gameWinner;
    float fightersLife;
    float storedRatio;
    bool victory;
    int combatCounter;
};

class BattleDisplaySurvivalEnd : public ::testing::TestWithParam<SurvivalEndCase> {};

// The end of a game must write the fighter's health and the outcome into the run, which the
// survival end dialog reads afterwards.
TEST_P(BattleDisplaySurvivalEnd, RecordsTheFightersHealthAndTheOutcome) {
    const SurvivalEndCase& c = GetParam();
    DisplayScene scene(PlayMode::Survival);
    // With a single round, one knock-out ends the game as well as the round.
    scene.Config().roundOptions.totalRounds = 1;
    const std::vector<std::int32_t> team{7, 8, 9};
    scene.survival->Initialize(team);
    scene.survival->currentCombat = 3;
    // The flag starts as the opposite of the expected value, so the test fails if nothing writes
    // it.
    scene.survival->lastBattleWasVictory = !c.victory;
    scene.Start();
    scene.Match().SetLife(1, c.fightersLife);
    scene.Match().ForceKnockOut(3 - c.gameWinner);
    scene.Frames(1);
    ASSERT_EQ(scene.TraceOf("GameEnd").size(), 1u);
    EXPECT_FLOAT_EQ(scene.survival->playerTeamHealth[0], c.storedRatio);
    EXPECT_EQ(scene.survival->lastBattleWasVictory, c.victory);
    // The run starts this fight at combat 3. A win leaves the counter at 3, a loss takes it back
    // to 2.
    EXPECT_EQ(scene.survival->currentCombat, c.combatCounter);
    // Only the member who fought may change; the next one keeps its full health.
    EXPECT_FLOAT_EQ(scene.survival->playerTeamHealth[1], 1.0f);
}

// A win with 600 of 800 left stores 0.75. In the loss the 600 points do not matter, because the
// knock-out brings the fighter to 0 before its health is stored.
INSTANTIATE_TEST_SUITE_P(Cases, BattleDisplaySurvivalEnd,
                         ::testing::Values(SurvivalEndCase{"AWinKeepsTheLifeLeft", 1, 600.0f, 0.75f, true, 3},
                                           SurvivalEndCase{"ALossTakesTheFightBack", 2, 600.0f, 0.0f, false,
                                                           2}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(BattleDisplay, ThePauseButtonDoesNothingInLanPlay) {
    DisplayScene scene(PlayMode::Online);
    scene.Start();
    scene.Display().ShowPauseScreen();
    EXPECT_FALSE(scene.fight->IsPaused());
    // Changing the mode within the same scene shows that the button checks it at each press, not
    // once at the start.
    scene.hub->gameMode = PlayMode::Versus;
    scene.Display().ShowPauseScreen();
    EXPECT_TRUE(scene.fight->IsPaused());
}

TEST(BattleDisplay, WhilePausedTheMainLineIsEmptiedEveryFixedStep) {
    DisplayScene scene;
    scene.Start();
    scene.Display().ShowPauseScreen();
    fight::GameplayAlert& alert = *scene.Display().mainAlert;
    // The count is taken after the pause has begun, so the later comparison sees only triggers
    // fired by the paused frame.
    const int hidden = alert.animator->TriggerCount("HideImmediate");
    // This message arrives during the pause and must be dropped, not kept for later.
    alert.EnqueueMessage("Perfect");
    scene.Frames(1);
    EXPECT_TRUE(alert.MessageQueue().empty());
    EXPECT_GT(alert.animator->TriggerCount("HideImmediate"), hidden);
    // The round text went with the pause; once the game runs again a new alert shows.
    scene.fight->PauseGame(false);
    alert.EnqueueMessage("Perfect");
    scene.Frames(1);
    EXPECT_EQ(Lines(alert), (std::vector<std::string>{"Perfect"}));
}

// The display steps its own bars and alert lines: each moves once a frame, as on its own.
TEST(BattleDisplayWidgets, ABarEasesOneStepAFrameAndAnAlertShowsForItsTime) {
    DisplayScene scene;
    scene.Config().roundOptions.roundTime = 0.0f;
    scene.Start();
    scene.Frames(5);
    fight::CustomBattleGUI& display = scene.Display();
    // The shown fill jumps to 1 and the target then drops to 0, so the bar has the whole way to
    // ease.
    display.player1SpecialBar->SetFillImmediate(1.0f);
    display.player1SpecialBar->SetFillRatio(0.0f);
    fight::GameplayAlert& alert = *display.player2Alert;
    alert.EnqueueMessage("Perfect");
    // 60 frames are one second, which moves the bar from 1 to 0.9. If the bar were stepped twice a
    // frame it would stand at 0.8.
    scene.Frames(60);
    // A tenth of the bar a second, no more and no less.
    EXPECT_NEAR(display.player1SpecialBar->currentfillRatio, 0.9f, 1e-4f);
    EXPECT_EQ(Lines(alert), (std::vector<std::string>{"Perfect"}));
    scene.Frames(150);  // the message's 2.5 seconds from the frame after it came up
    EXPECT_FALSE(alert.MessageActive());
}

TEST(BattleDisplayWidgets, ABarDestroyedOnItsOwnLeavesTheOthersEasing) {
    DisplayScene scene;
    scene.Config().roundOptions.roundTime = 0.0f;
    // One round is enough to decide the game, which the knock-out further down relies on.
    scene.Config().roundOptions.totalRounds = 1;
    scene.Start();
    scene.Frames(5);
    fight::CustomBattleGUI& display = scene.Display();
    fight::GameplayBar& kept = *display.player2SpecialBar;
    // The surviving bar gets a full fill and a target of 0, the same set-up as in the easing test,
    // so 60 frames must bring it to 0.9 again.
    kept.SetFillImmediate(1.0f);
    kept.SetFillRatio(0.0f);
    display.player1SpecialBar->SetFillRatio(0.0f);
    // The bar's whole object is destroyed while the display still refers to it, so the display's
    // stepping has to cope with an empty reference.
    engine::Destroy(&display.player1SpecialBar->gameObject());
    scene.Frames(60);
    // A Ref reads as nullptr once its object is gone, which is how the display can tell.
    EXPECT_EQ(display.player1SpecialBar.Get(), nullptr);
    EXPECT_NEAR(kept.currentfillRatio, 0.9f, 1e-4f);
    // The game goes on to its end and the display with it.
    scene.Match().ForceKnockOut(2);
    // By the end of these frames the battle display is gone. The checks below therefore go through
    // the scene and no longer use `display` or `kept`, which refer to objects that belonged to it.
    scene.Frames(200);
    EXPECT_TRUE(scene.Match().IsDecided());
    EXPECT_EQ(scene.fight->BattleDisplay(), nullptr);
}

}  // namespace
