/*
 * Runs the startup loader over a small catalogue and checks its progress text, its end state and
 * its events. The fixture writes one hero bundle and one stage bundle that the entries share, then
 * steps the engine until the loader says it is done. A derived fixture points one stage at a file
 * that is never written, to show that a pass stops there and that a new pass can follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalog/CharacterManager.h"
#include "core/catalog/StageManager.h"
#include "core/startup/BundleDownloader.h"
#include "core/tests/CatalogTestSupport.h"
#include "testsupport/LogCapture.h"
#include "testsupport/core/CatalogEntries.h"

namespace {

using testsupport::CatalogEntry;

// The entries differ in identifier and name, but the last argument stays the name under which the
// bundle is written, so twelve heroes can share one file.
core::GameCharacter Hero(int identifier, const std::string& bundle) {
    return CatalogEntry<core::GameCharacter>(identifier, "Hero" + std::to_string(identifier), bundle, "Hero");
}

core::GameStage Stage(int identifier, const std::string& bundle) {
    return CatalogEntry<core::GameStage>(identifier, "Stage" + std::to_string(identifier), bundle, "Stage");
}

// Twelve heroes and four stages served over HTTP; `brokenStage` names a stage whose bundle is
// missing from the server.
class StartupBundleDownloader : public ::testing::Test, protected catalogtest::CatalogFixture {
protected:
    // Stage identifiers run from 1 to 4, so the default of -1 matches none and leaves every bundle
    // in place.
    explicit StartupBundleDownloader(int brokenStage = -1) {
        catalogtest::WriteBundle(bundles.path() / "hero.vqb", "Hero", catalogtest::HeroDefinition("Hero"));
        catalogtest::WriteBundle(bundles.path() / "stage.vqb", "Stage",
                                 catalogtest::StageDefinitionDocument("Stage", -10));
        auto heroes = std::make_shared<core::CharacterSet>();
        for (int id = 1; id <= 12; ++id) heroes->gameCharacters.Add(Hero(id, "hero.vqb"));
        auto stageSet = std::make_shared<core::StageSet>();
        for (int id = 1; id <= 4; ++id)
            stageSet->gameStages.Add(Stage(id, id == brokenStage ? "gone.vqb" : "stage.vqb"));
        characters.SetCharacterSet(heroes);
        stages.SetStageSet(stageSet);
    }

    // Steps until the pass ends, noting the percentage text after each definition.
    std::vector<std::string> RunPass() {
        std::vector<std::string> shown;
        // A failed definition does not move the percentage and so adds no text. Two definitions
        // finished within one step would add a single text, so a full list of 16 also shows that
        // they are counted one at a time.
        float last = downloader.PercentageValue();
        Pump([&] {
            if (downloader.PercentageValue() != last) {
                last = downloader.PercentageValue();
                shown.push_back(downloader.Percentage());
            }
            return downloader.IsDone();
        });
        return shown;
    }

    // Members are initialised in the order they are declared. The managers come first because the
    // loader is given their addresses, and the recorders follow the loader because they attach to
    // its events.
    core::CharacterManager& characters = assets.gameObject().AddComponent<core::CharacterManager>();
    core::StageManager& stages = assets.gameObject().AddChild("Stages").AddComponent<core::StageManager>();
    core::BundleDownloader& downloader =
        engine.CreateGameObject("Preloader").AddComponent<core::BundleDownloader>(&characters, &stages);
    utility::EventRecorder<> successes{downloader.OnLoadSuccess};
    utility::EventRecorder<> failures{downloader.OnLoadFail};
    testsupport::LogCapture log{true};
};

TEST_F(StartupBundleDownloader, CountsEveryHeroAndStageToAHundredPercent) {
    downloader.StartLoad();
    EXPECT_FALSE(downloader.IsDone());
    const std::vector<std::string> shown = RunPass();
    ASSERT_TRUE(downloader.IsDone());
    EXPECT_FALSE(downloader.IsFail());
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.front(), "6%") << "1 of 16 is 6.25%";
    // Index 7 is the eighth definition, and 8 of 16 is 50 percent.
    EXPECT_EQ(shown[7], "50%");
    EXPECT_EQ(shown.back(), "100%");
    EXPECT_EQ(successes.Count(), 1u);
    EXPECT_EQ(failures.Count(), 0u);
    for (int id = 1; id <= 12; ++id) EXPECT_TRUE(characters.IsCharacterDownloaded(id)) << id;
}

// A test fixture is built by its default constructor, so the broken stage is chosen through a
// derived class. Stage 3 leaves two good stages before it and one after it.
class StartupBundleDownloaderBroken : public StartupBundleDownloader {
protected:
    StartupBundleDownloaderBroken() : StartupBundleDownloader(3) {}
};

TEST_F(StartupBundleDownloaderBroken, StopsAtTheFailedDefinitionAndLogsItsReason) {
    downloader.StartLoad();
    const std::vector<std::string> shown = RunPass();
    ASSERT_TRUE(downloader.IsDone());
    EXPECT_TRUE(downloader.IsFail());
    // 14 of 16 is 87.5 percent and shows as 88, while 6.25 shows as 6 in the test above, so the
    // text is rounded and not cut off.
    EXPECT_EQ(shown.back(), "88%") << "12 heroes and 2 stages of 16 before the broken one";
    EXPECT_EQ(failures.Count(), 1u);
    EXPECT_EQ(successes.Count(), 0u);
    EXPECT_FALSE(downloader.LastFailMessage().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[BundleDownloader] A definition could not be loaded: " +
                                                         downloader.LastFailMessage()));

    // The next pass starts afresh; the failure is kept until something new is known.
    downloader.StartLoad();
    EXPECT_FALSE(downloader.IsDone());
    RunPass();
    // The bundle is still missing, so the second pass fails as well. The recorder is not reset in
    // between, so the count of 2 stands for one failure per pass.
    EXPECT_TRUE(downloader.IsFail());
    EXPECT_EQ(failures.Count(), 2u);
}

TEST_F(StartupBundleDownloader, WithoutCataloguesAPassFailsInsteadOfHanging) {
    // This loader is added without a hero or stage manager. The pump's result is asserted, so a
    // pass that never ends fails the test there.
    core::BundleDownloader& orphan = engine.CreateGameObject("Orphan").AddComponent<core::BundleDownloader>();
    orphan.StartLoad();
    ASSERT_TRUE(Pump([&] { return orphan.IsDone(); }));
    EXPECT_TRUE(orphan.IsFail());
}

}  // namespace
