/*
 * Drives FightManager through the preparation of a fight, with catalogue answers given by hand
 * through a test hub. RequestFight checks the energy, asks for both heroes, then for the stage,
 * and ends in either the ready or the fail event. If everything is already loaded this happens
 * inside the call; otherwise the preparation moves on in engine frames, which is why tests run a
 * frame after an answer. Request numbers tell the fight's own loads from those of others. The
 * FightLevels tests cover the level overrides, which live independently of the requests.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/catalog/GameCharacter.h"
#include "testsupport/core/FightTestHub.h"
#include "utility/EventRecorder.h"

namespace {

using core::FightManager;

class FightPreparation : public ::testing::Test {
protected:
    fighttest::TestHub hub;
    FightManager& fight = *hub.fight;
    // Both recorders subscribe when the fixture is built, so events raised inside RequestFight are
    // caught as well.
    utility::EventRecorder<> ready{fight.OnFightPreparationReady};
    utility::EventRecorder<std::string> failed{fight.OnFightPreparationFail};

    // Gives an empty text while no failure is recorded, so a comparison fails cleanly instead of
    // reading a missing record.
    std::string LastFailure() const { return failed.Count() ? std::get<0>(failed.Last()) : std::string(); }
    // A result of -1 means that no hero is set. It is not an identifier used in these tests.
    int PlayerId() const {
        return fight.PlayerGameCharacter() ? fight.PlayerGameCharacter()->Identifier() : -1;
    }
    int FoeId() const { return fight.FoeGameCharacter() ? fight.FoeGameCharacter()->Identifier() : -1; }
};

TEST_F(FightPreparation, WithEverythingLoadedTheFightIsReadyInsideTheCall) {
    hub.MarkAllHeroesLoaded();
    const auto stage = hub.MarkStageLoaded(2);
    bool readyDuringCall = false;
    // The recorder's count alone, read after the call, would not say as directly when the event
    // came. The flag is set by the handler and no frame is run before it is checked.
    utility::Connection probe = fight.OnFightPreparationReady.Subscribe([&] { readyDuringCall = true; });

    fight.RequestFight(1, 17, 2);

    EXPECT_TRUE(readyDuringCall);
    EXPECT_EQ(ready.Count(), 1u);
    EXPECT_EQ(failed.Count(), 0u);
    EXPECT_EQ(PlayerId(), 1);
    EXPECT_EQ(FoeId(), 17);
    EXPECT_EQ(fight.stageDefinition, stage);
    EXPECT_FALSE(fight.IsPreparing());
    EXPECT_TRUE(hub.characters->pendingRequests.empty()) << "nothing loaded twice";
    EXPECT_EQ(hub.Record().currentEnergy, 10) << "the pre-fight step spends the energy, not the preparation";
}

TEST_F(FightPreparation, TheEnergyDecidesWhetherAFightIsPrepared) {
    struct Case {
        int energy;
        bool refused;
    };
    // The border lies between 0 and 1: one unit of energy is enough, and a negative amount is
    // refused like an empty one.
    for (const Case c : {Case{0, true}, Case{-3, true}, Case{1, false}, Case{25, false}}) {
        SCOPED_TRACE(c.energy);
        // With everything loaded, an accepted request is ready inside the call, so both outcomes
        // can be checked without running frames.
        hub.MarkEverythingLoaded();
        hub.Record().currentEnergy = c.energy;
        int dialogs = 0;
        FightManager::SetInsufficientEnergyDialog([&] { ++dialogs; });
        ready.Reset();
        failed.Reset();
        hub.log.Clear();

        fight.RequestFight(1, 2, 1);

        // Holds for both outcomes: neither a refusal nor a finished preparation changes the
        // energy.
        EXPECT_EQ(hub.Record().currentEnergy, c.energy);
        if (c.refused) {
            EXPECT_EQ(dialogs, 1);
            ASSERT_EQ(failed.Count(), 1u);
            EXPECT_EQ(LastFailure(), "Insufficient energy");
            EXPECT_TRUE(hub.log.Contains(engine::LogType::Warning, "Insufficient energy"));
            EXPECT_EQ(ready.Count(), 0u);
        } else {
            EXPECT_EQ(dialogs, 0);
            EXPECT_EQ(failed.Count(), 0u);
            EXPECT_EQ(ready.Count(), 1u);
        }
    }
}

TEST_F(FightPreparation, WaitsForBothHeroesAndThenForTheStage) {
    fight.RequestFight(3, 4, 2);
    EXPECT_TRUE(fight.IsPreparing());
    EXPECT_EQ(hub.StageRequests(2).size(), 0u) << "the stage is asked for once the heroes are in";
    // Frames without an answer must not move the preparation on.
    hub.Frames(3);
    hub.Answer(hub.HeroRequest(3));
    hub.Frames(3);
    EXPECT_EQ(fight.loadedCharacters, 1);
    EXPECT_EQ(hub.StageRequests(2).size(), 0u);

    hub.Answer(hub.HeroRequest(4));
    // The answer alone only completes the heroes. The stage is requested when the preparation runs
    // again in the next frame.
    hub.Frames(1);
    ASSERT_EQ(hub.StageRequests(2).size(), 1u);
    EXPECT_EQ(ready.Count(), 0u);

    const auto stage = hub.AnswerStage(hub.StageRequest(2));
    EXPECT_EQ(ready.Count(), 0u) << "raised by the preparation's own frame";
    hub.Frames(1);
    EXPECT_EQ(ready.Count(), 1u);
    EXPECT_EQ(PlayerId(), 3);
    EXPECT_EQ(FoeId(), 4);
    EXPECT_EQ(fight.stageDefinition, stage);
    EXPECT_EQ(failed.Count(), 0u);
}

TEST_F(FightPreparation, AnswersToSomeoneElsesLoadsDoNotCount) {
    // A hero screen previews hero 3 and the start-up download is still fetching hero 5 and stage 1.
    hub.characters->RetrieveFullCharacter(3);
    hub.characters->RetrieveFullCharacter(5);
    hub.stages->LoadStageDefinition(1);
    // The numbers are kept before the fight is requested, because afterwards HeroRequest(3)
    // returns the fight's own, newer request.
    const int preview = hub.HeroRequest(3);
    const int download = hub.HeroRequest(5);
    const int otherStage = hub.StageRequest(1);

    fight.RequestFight(3, 4, 2);
    const int own3 = hub.HeroRequest(3);
    const int own4 = hub.HeroRequest(4);
    ASSERT_NE(own3, preview);

    hub.Answer(download);
    // This answer is for hero 3, whom the fight also needs, but it carries the preview's request
    // number. Matching by hero alone would count it.
    hub.Answer(preview);
    hub.Frames(2);
    EXPECT_EQ(fight.loadedCharacters, 0) << "another hero's and another request's answers";
    hub.Answer(own3);
    hub.Answer(own4);
    hub.Frames(1);
    EXPECT_EQ(fight.loadedCharacters, 2);

    // Stage 1's answer to the download must not make the fight ready on stage 1.
    const auto wrongStage = hub.AnswerStage(otherStage);
    // At this point both heroes are in and the fight waits for a stage, so a wrong match would
    // show up as a ready event within these frames.
    hub.Frames(2);
    EXPECT_EQ(ready.Count(), 0u);
    EXPECT_NE(fight.stageDefinition, wrongStage);
    const auto ownStage = hub.AnswerStage(hub.StageRequest(2));
    hub.Frames(1);
    ASSERT_EQ(ready.Count(), 1u);
    EXPECT_EQ(fight.stageDefinition, ownStage);
    EXPECT_EQ(failed.Count(), 0u);
}

TEST_F(FightPreparation, OnlyItsOwnFailuresEndIt) {
    hub.characters->RetrieveFullCharacter(5);
    const int foreign = hub.HeroRequest(5);
    fight.RequestFight(3, 4, 2);

    // This failure arrives while the fight is still waiting for heroes, the moment at which a
    // mix-up would end it.
    hub.Fail(foreign, "someone else's");
    hub.Frames(2);
    EXPECT_EQ(failed.Count(), 0u);
    EXPECT_TRUE(fight.IsPreparing());

    hub.Fail(hub.HeroRequest(4), "no network");
    hub.Frames(1);
    ASSERT_EQ(failed.Count(), 1u);
    // The text is built in layers: the preparation's own sentence, then the catalogue's, then the
    // loader's reason as it was given to Fail.
    EXPECT_EQ(LastFailure(),
              "One of the characters was not loaded. Unable to download character definition. no network");
    EXPECT_FALSE(fight.IsPreparing());

    // The other hero's answer, after the end, changes nothing.
    hub.Answer(hub.HeroRequest(3));
    hub.Frames(2);
    EXPECT_EQ(ready.Count(), 0u);
    EXPECT_EQ(failed.Count(), 1u);
}

TEST_F(FightPreparation, CatalogueFailuresWhileNothingIsPreparedRaiseNothing) {
    hub.characters->RetrieveFullCharacter(3);
    hub.stages->LoadStageDefinition(2);
    hub.Fail(hub.HeroRequest(3), "preview failed");
    hub.Fail(hub.StageRequest(2), "download failed");
    // Stage 42 is not in the catalogue and is answered inside the call, so there is no request to
    // fail by hand. The fight must stay silent for this path too.
    hub.stages->LoadStageDefinition(42);
    hub.Frames(2);
    EXPECT_EQ(failed.Count(), 0u);
    EXPECT_EQ(ready.Count(), 0u);
}

TEST_F(FightPreparation, FailuresEndThePreparationWithAMessage) {
    struct Case {
        const char* name;
        int player, foe, stage;
        // Null for the cases whose identifiers are outside the catalogue: these fail by
        // themselves, without an answer from the test.
        std::function<void(fighttest::TestHub&)> answer;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"hero outside the catalogue", 42, 1, 1, nullptr,
         "One of the characters was not loaded. The character 42 does not exist."},
        {"foe outside the catalogue", 1, 0, 1, nullptr,
         "One of the characters was not loaded. The character 0 does not exist."},
        {"stage outside the catalogue", 1, 2, 9, nullptr, "The stage was not loaded. Stage does not exist."},
        {"stage download failed", 1, 2, 3,
         [](fighttest::TestHub& h) { h.Fail(h.StageRequest(3), "timed out"); },
         "The stage was not loaded. timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The heroes in the catalogue are ready at once, so each case gets as far as the part it
        // is named after.
        hub.MarkAllHeroesLoaded();
        failed.Reset();
        ready.Reset();
        // An unknown identifier has to end in the fail event and not in an exception.
        EXPECT_NO_THROW(fight.RequestFight(c.player, c.foe, c.stage));
        if (c.answer) c.answer(hub);
        hub.Frames(1);
        ASSERT_EQ(failed.Count(), 1u);
        EXPECT_EQ(LastFailure(), c.message);
        EXPECT_EQ(ready.Count(), 0u);
        EXPECT_FALSE(fight.IsPreparing());
        EXPECT_TRUE(hub.log.Contains(engine::LogType::Warning, "[FightManager] " + c.message));
    }
}

TEST_F(FightPreparation, APreparationWithoutAnswerTimesOut) {
    engine::Settings::SetFloat(FightManager::PreparationTimeoutSetting, 5.0f);
    fight.RequestFight(3, 4, 1);
    // The limit is approached from both sides: after 4.9 s nothing has happened, and 0.2 s more
    // brings the total to 5.1 s, past the limit of 5.
    hub.engine.RunFor(4.9, 0.1f);
    EXPECT_EQ(failed.Count(), 0u);
    hub.engine.RunFor(0.2, 0.1f);
    ASSERT_EQ(failed.Count(), 1u);
    // The first sentence names the part that was still being waited for, here the heroes, and the
    // limit is printed from the setting.
    EXPECT_EQ(LastFailure(), "One of the characters was not loaded. No answer came within 5 s.");

    // The late answers find nothing to complete.
    hub.Answer(hub.HeroRequest(3));
    hub.Answer(hub.HeroRequest(4));
    hub.Frames(2);
    EXPECT_EQ(ready.Count(), 0u);
}

TEST_F(FightPreparation, TheTimeOutCoversTheStageAndDefaultsTo30Seconds) {
    // Zero and negative settings are not taken as a limit. Both fall back to 30 seconds.
    for (const float setting : {-1.0f, 0.0f}) {
        SCOPED_TRACE(setting);
        engine::Settings::SetFloat(FightManager::PreparationTimeoutSetting, setting);
        // The heroes are there at once, so the whole wait is spent on stage 3, which is left
        // unanswered. The runs add up to 29.5 s and then 30.5 s, around the limit of 30.
        hub.MarkAllHeroesLoaded();
        failed.Reset();
        fight.RequestFight(1, 2, 3);
        hub.engine.RunFor(29.5, 0.25f);
        EXPECT_EQ(failed.Count(), 0u);
        hub.engine.RunFor(1.0, 0.25f);
        ASSERT_EQ(failed.Count(), 1u);
        EXPECT_EQ(LastFailure(), "The stage was not loaded. No answer came within 30 s.");
    }
}

TEST_F(FightPreparation, ANewRequestReplacesTheRunningOne) {
    fight.RequestFight(3, 4, 1);
    // Kept now, so that the answers to the replaced preparation can be sent after the second
    // request has finished.
    const int first3 = hub.HeroRequest(3);
    const int first4 = hub.HeroRequest(4);
    hub.MarkHeroLoaded(1);
    hub.MarkHeroLoaded(2);
    const auto stage = hub.MarkStageLoaded(2);

    // Heroes 1 and 2 and stage 2 are loaded, so this request completes inside the call while the
    // loads of the first one are still open.
    fight.RequestFight(1, 2, 2);
    EXPECT_EQ(ready.Count(), 1u);
    hub.Answer(first3);
    hub.Answer(first4);
    hub.Frames(3);
    EXPECT_EQ(ready.Count(), 1u) << "the first preparation is gone";
    // The late answers for heroes 3 and 4 must not overwrite the heroes chosen by the second
    // request.
    EXPECT_EQ(PlayerId(), 1);
    EXPECT_EQ(fight.stageDefinition, stage);
    EXPECT_EQ(failed.Count(), 0u);
}

TEST_F(FightPreparation, TheSameHeroOnBothSidesIsLoadedForEachSide) {
    hub.MarkStageLoaded(1);
    fight.RequestFight(5, 5, 1);
    // One request per side although the hero is the same. Each side waits for its own number.
    const std::vector<int> requests = hub.HeroRequests(5);
    ASSERT_EQ(requests.size(), 2u);
    // Answered in reverse order. One answer fills one side, so the fight is not ready, even though
    // hero 5 has been loaded once.
    hub.Answer(requests[1]);
    hub.Frames(2);
    EXPECT_EQ(ready.Count(), 0u);
    hub.Answer(requests[0]);
    hub.Frames(1);
    EXPECT_EQ(ready.Count(), 1u);
    EXPECT_EQ(PlayerId(), 5);
    EXPECT_EQ(FoeId(), 5);
}

TEST_F(FightPreparation, AHandlerMayRequestTheNextFightFromTheEvents) {
    hub.MarkEverythingLoaded();
    int retries = 0;
    utility::Connection again = fight.OnFightPreparationFail.Subscribe([&](const std::string&) {
        // The counter lets the handler ask again a single time, so a repeated failure could not
        // recurse without end.
        if (retries++ == 0) fight.RequestFight(1, 2, 1);
    });
    fight.RequestFight(1, 2, 9);  // no stage 9: fails, and the handler asks again
    EXPECT_EQ(failed.Count(), 1u);
    EXPECT_EQ(ready.Count(), 1u);
    // The second request runs while the first is still raising its failure. When the first call
    // finishes, it must not disturb the result of the second or leave the manager preparing.
    EXPECT_FALSE(fight.IsPreparing());
    hub.Frames(2);
    EXPECT_EQ(ready.Count(), 1u);
}

TEST(FightLevels, OverridesAreClampedAndFallBackToTheSavedLevel) {
    fighttest::TestHub hub;
    core::FightManager& fight = *hub.fight;
    hub.MarkEverythingLoaded();
    hub.Record().UnlockCharacter(4, 3);  // foe at saved level 3; player 1 stays at 0
    // The effective levels belong to the heroes of the requested fight, so one has to be requested
    // before the levels are read.
    fight.RequestFight(1, 4, 1);
    struct Case {
        const char* name;
        std::function<void()> set;
        int player, foe;
    };
    // The rows build on each other, because an override stays until a later row changes it. The
    // row for player 4 expects a foe level of 3 since the row before it returned the foe to its
    // saved level.
    const std::vector<Case> cases = {
        {"saved levels", [] {}, 0, 3},
        {"foe 7 clamps to 5", [&] { fight.SetFoeCustomLevel(7); }, 0, 5},
        {"foe -2 clamps to 0", [&] { fight.SetFoeCustomLevel(-2); }, 0, 0},
        {"foe back to its own", [&] { fight.SetFoeRegularLevel(); }, 0, 3},
        {"player 4", [&] { fight.SetPlayerCustomLevel(4); }, 4, 3},
        {"player back to its own", [&] { fight.SetPlayerRegularLevel(); }, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(fight.PlayerEffectiveLevel(), c.player);
        EXPECT_EQ(fight.FoeEffectiveLevel(), c.foe);
    }
}

TEST(FightLevels, RequestsLeaveTheOverridesAsTheyAre) {
    fighttest::TestHub hub;
    core::FightManager& fight = *hub.fight;
    hub.MarkEverythingLoaded();
    hub.Record().UnlockCharacter(4, 1);  // the foe's saved level

    fight.SetFoeCustomLevel(4);  // a versus fight
    fight.RequestFight(1, 4, 1);
    // The override was set before the request, and the request must leave both its flag and its
    // value alone. Otherwise the foe would drop to its saved level 1.
    EXPECT_TRUE(fight.isFoeLevelOverriden);
    EXPECT_EQ(fight.FoeEffectiveLevel(), 4) << "read by the launcher and the versus result";

    fight.RequestFight(1, 4, 2);  // a practice fight sets nothing
    EXPECT_EQ(fight.FoeEffectiveLevel(), 4) << "the override set for the earlier fight is kept";

    hub.Record().currentEnergy = 0;  // nor does a refused request change it
    fight.RequestFight(1, 4, 1);
    EXPECT_EQ(fight.FoeEffectiveLevel(), 4);
    EXPECT_EQ(fight.foeLevelOverrideValue, 4);
}

TEST(FightLevels, TheRegularLevelAfterAFightIsTheSavedLevel) {
    fighttest::TestHub hub;
    core::FightManager& fight = *hub.fight;
    hub.MarkEverythingLoaded();
    hub.Record().UnlockCharacter(3, 2);
    hub.Record().UnlockCharacter(4, 1);

    fight.SetPlayerCustomLevel(5);
    fight.SetFoeCustomLevel(4);
    fight.RequestFight(3, 4, 1);
    // Dropping the overrides of 5 and 4 brings back the saved levels, 2 and 1, with no new request
    // needed.
    fight.SetPlayerRegularLevel();
    fight.SetFoeRegularLevel();
    EXPECT_EQ(fight.PlayerEffectiveLevel(), 2);
    EXPECT_EQ(fight.FoeEffectiveLevel(), 1);
}

}  // namespace
