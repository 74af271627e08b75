/*
 * Runs a StageManager against a working asset loader and an HTTP server over a temporary bundle
 * folder. The fixture writes one bundle but lists two stages, so stage 3 can be loaded while stage
 * 5 has no file behind it and fails. A call to LoadStageDefinition adds an entry to stageRequests,
 * the loader answers in a later frame, and the manager turns that answer into its own events,
 * which the recorders keep. Tests that wait for the loader pump engine frames until a recorder
 * holds the expected number of answers. The last test needs no fixture and covers default values
 * and the conversion to fight options.
 */
#include <gtest/gtest.h>

#include "core/catalog/StageManager.h"
#include "core/tests/CatalogTestSupport.h"
#include "testsupport/LogCapture.h"
#include "testsupport/core/CatalogEntries.h"

namespace {

using core::GameStage;
using core::StageDefinition;
using core::StageManager;

GameStage Stage(int identifier, const std::string& name, const std::string& bundle) {
    return testsupport::CatalogEntry<GameStage>(identifier, name, bundle, name);
}

class CatalogStageManager : public ::testing::Test, protected catalogtest::CatalogFixture {
protected:
    // The base fixture is built first, so the hub object and its loader exist before the manager
    // is added to a child of that hub. No loader is passed in; the manager is expected to find it
    // on the parent.
    CatalogStageManager()
        : manager(assets.gameObject().AddChild("Stages").AddComponent<StageManager>()),
          successes(manager.OnStageLoadSuccess),
          failures(manager.OnStageLoadFail),
          answers(manager.OnStageLoadAnswered) {
        // The boundary of -20 differs from the default of -38, so a test can tell a definition
        // read from the bundle from a freshly constructed one.
        catalogtest::WriteBundle(bundles.path() / "docks.vqb", "Docks",
                                 catalogtest::StageDefinitionDocument("Docks", -20));
        auto set = std::make_shared<core::StageSet>();
        set->gameStages.Add(Stage(3, "Docks", "docks.vqb"));
        set->gameStages.Add(Stage(5, "Temple", "temple.vqb"));
        manager.SetStageSet(set);
    }
    // Counts the loads the manager still waits for. An entry leaves the list when its answer
    // arrives, so 0 means that nothing is open.
    int Loads() const { return static_cast<int>(manager.stageRequests.size()); }

    StageManager& manager;
    // Hides the recorder of the same name in the base fixture. In these tests successes are the
    // manager's, while the inherited errors recorder still listens to the loader.
    utility::EventRecorder<std::shared_ptr<StageDefinition>> successes;
    utility::EventRecorder<std::string> failures;
    utility::EventRecorder<std::int32_t, std::shared_ptr<StageDefinition>, std::string> answers;
    testsupport::LogCapture log{true};
};

TEST_F(CatalogStageManager, ListsTheCatalogue) {
    EXPECT_EQ(manager.AssetManager(), &assets) << "found on the hub above";
    EXPECT_EQ(manager.StageIdentifiers(), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(manager.StageNames(), (std::vector<std::string>{"Docks", "Temple"}));
    // The lookup goes by identifier and not by position: 5 finds the second entry, and the unused
    // 4 gives null instead of a neighbouring stage.
    EXPECT_EQ(manager.GetGameStage(5)->Name(), "Temple");
    EXPECT_EQ(manager.GetGameStage(4), nullptr);
}

TEST_F(CatalogStageManager, AStageIsLoadedOnceAndThenAnsweredInsideTheCall) {
    manager.LoadStageDefinition(3);
    EXPECT_EQ(Loads(), 1);
    // The load needs engine frames to finish, so nothing can have been answered before the first
    // Pump.
    EXPECT_EQ(successes.Count(), 0u);
    ASSERT_TRUE(Pump([&] { return successes.Count() == 1; }));
    const std::shared_ptr<StageDefinition> loaded = std::get<0>(successes.Last());
    EXPECT_EQ(loaded->leftBoundary, -20.0f);
    // The manager stores the loaded definition on the stage itself. The second call below hands
    // out this same shared object.
    EXPECT_EQ(manager.GetGameStage(3)->StageDefinition(), loaded);
    EXPECT_EQ(answers.Last(), std::make_tuple(3, loaded, std::string()));

    // Taken after the first load. An unchanged count after the second call shows that the stored
    // definition was used and no new download took place.
    const int requestsBefore = server.RequestCount();
    manager.LoadStageDefinition(3);
    EXPECT_EQ(successes.Count(), 2u) << "answered before the call returns";
    EXPECT_EQ(std::get<0>(successes.Last()), loaded);
    EXPECT_EQ(Loads(), 0);
    EXPECT_EQ(server.RequestCount(), requestsBefore);
}

TEST_F(CatalogStageManager, AnUnknownStageFailsInsideTheCallWithoutALoad) {
    manager.LoadStageDefinition(99);
    ASSERT_EQ(failures.Count(), 1u);
    EXPECT_EQ(std::get<0>(failures.Last()), "Stage does not exist.");
    // The answered event covers both outcomes: the identifier, then the definition or null, then
    // the error text, which is empty on success.
    EXPECT_EQ(answers.Last(),
              std::make_tuple(99, std::shared_ptr<StageDefinition>(), std::string("Stage does not exist.")));
    EXPECT_EQ(Loads(), 0);
}

TEST_F(CatalogStageManager, TwoCallsBeforeAnAnswerAreTwoLoadsAndTwoSuccesses) {
    manager.LoadStageDefinition(3);
    manager.LoadStageDefinition(3);
    // Requests for the same stage are not merged. Until a definition is stored, a further call
    // starts its own load and gets its own success.
    EXPECT_EQ(Loads(), 2);
    ASSERT_TRUE(Pump([&] { return successes.Count() == 2; }));
    EXPECT_EQ(Loads(), 0);
}

TEST_F(CatalogStageManager, AFailedLoadPassesTheLoadersTextOnUnchanged) {
    manager.LoadStageDefinition(5);
    ASSERT_TRUE(Pump([&] { return failures.Count() == 1; }));
    // The loader's event carries the request number first and the text second, hence index 1 here
    // and index 0 for the manager's event.
    EXPECT_EQ(std::get<0>(failures.Last()), std::get<1>(errors.Last()));
    EXPECT_EQ(std::get<0>(answers.Last()), 5);
    EXPECT_EQ(manager.GetGameStage(5)->StageDefinition(), nullptr);
}

TEST_F(CatalogStageManager, ForeignAnswersAreIgnored) {
    // Neither 777 nor 778 is in stageRequests, so the manager has to drop both although it listens
    // to this loader.
    assets.OnAssetLoadSuccess.Raise(777, std::make_shared<StageDefinition>());
    assets.OnAssetLoadError.Raise(778, "not ours");
    EXPECT_EQ(successes.Count() + failures.Count(), 0u);
}

TEST_F(CatalogStageManager, AnotherLoaderGivenLaterIsTheOnlyOneHeard) {
    core::DynamicAssetManager& other =
        engine.CreateGameObject("OtherLoader").AddComponent<core::DynamicAssetManager>();
    manager.SetAssetManager(&other);
    // An entry pairs the stage identifier with the loader's request number. It is placed by hand
    // so that both loaders can answer the same number, 800, and only the source of the event
    // decides whether it counts.
    manager.stageRequests.emplace_back(5, 800);
    assets.OnAssetLoadError.Raise(800, "from the first loader");
    EXPECT_EQ(failures.Count(), 0u) << "the first loader is no longer heard";
    other.OnAssetLoadError.Raise(800, "from the second loader");
    ASSERT_EQ(failures.Count(), 1u);
    EXPECT_EQ(std::get<0>(failures.Last()), "from the second loader");
}

TEST_F(CatalogStageManager, ASetIsCleanedWhenTheManagerTakesIt) {
    auto set = std::make_shared<core::StageSet>();
    set->gameStages.Add(Stage(1, "Old", "old.vqb"));
    // A definition left on a stage from earlier use would make the next load answer at once with
    // stale data, so taking over the set has to clear it.
    set->gameStages[0].SetStageDefinition(std::make_shared<StageDefinition>());
    manager.SetStageSet(set);
    EXPECT_EQ(manager.GetGameStage(1)->StageDefinition(), nullptr);
}

TEST(CatalogStageDefinition, ANewDefinitionAndItsOptionsHaveTheDefaultBoundsAndFriction) {
    const StageDefinition definition;
    EXPECT_EQ(definition.leftBoundary, -38.0f);
    EXPECT_EQ(definition.rightBoundary, 38.0f);
    EXPECT_EQ(definition.groundFriction, 100.0f);
    EXPECT_EQ(definition.ambientLightColor, engine::Color(0, 0, 0, 0));
    const fightengine::StageSlot options = StageManager::StageDefinitionToOptions(definition);
    EXPECT_EQ(options.leftBoundary, -38.0f);
    EXPECT_EQ(options.rightBoundary, 38.0f);
    EXPECT_EQ(options.groundFriction, 100.0f);
    EXPECT_EQ(options.stageName, "");

    // Custom values show that the conversion copies fields instead of returning defaults. The
    // template and screenshot arrive as their plain path texts.
    StageDefinition custom;
    custom.stageTemplate = engine::ObjectTemplate("Stages/Docks");
    custom.screenshot = engine::Texture2D{"Screenshots/Docks"};
    custom.music = engine::AudioClip("Music/Docks");
    custom.leftBoundary = -10;
    const fightengine::StageSlot copied = StageManager::StageDefinitionToOptions(custom);
    EXPECT_EQ(copied.stageTemplate, "Stages/Docks");
    EXPECT_EQ(copied.screenshot, "Screenshots/Docks");
    EXPECT_EQ(copied.leftBoundary, -10.0f);
    EXPECT_EQ(copied.music, "") << "the music is the launcher's to copy";
}

}  // namespace
