/*
 * Checks the hero catalogue's manager from request to answer. The fixture puts the manager on the
 * asset loader's object, writes a bundle with one definition and records the manager's three
 * events. A request leaves a pair of hero and request number in pendingRequests; the loader's
 * answer, real or raised by hand, is matched by that number, removes the pair and raises the
 * manager's events. The last two tests need no manager and check a hero's name limit and the
 * figures derived from the player record.
 */
#include <gtest/gtest.h>

#include "core/catalog/CharacterManager.h"
#include "core/catalog/InvalidCastException.h"
#include "core/catalog/NonExistingCharacterException.h"
#include "core/model/PersistentData.h"
#include "core/tests/CatalogTestSupport.h"
#include "testsupport/LogCapture.h"
#include "testsupport/core/CatalogEntries.h"

namespace {

using core::CharacterManager;
using core::GameCharacter;
using core::ResourceLocation;
using core::ResourcePath;

// A hero whose iOS path names another bundle, which the catalogue must never load.
GameCharacter Hero(int identifier, const std::string& name, const std::string& bundle) {
    // `path` is a copy, so the iOS entry takes effect only through SetDefinitionPath. The fixture
    // writes no bundle of that name, so a load that picked the iOS path would fail.
    GameCharacter hero = testsupport::CatalogEntry<GameCharacter>(identifier, name, bundle, name);
    core::CharacterResourcePath path = hero.DefinitionPath();
    path.iosResourcePath = ResourcePath(ResourceLocation::AssetBundle, "ios-only.vqb", name);
    hero.SetDefinitionPath(path);
    return hero;
}

class CatalogCharacterManager : public ::testing::Test, protected catalogtest::CatalogFixture {
protected:
    // The manager is not handed a loader; it finds the one on the same object. The recorders bind
    // to the manager's events, so `manager` must stay declared before them.
    CatalogCharacterManager()
        : manager(assets.gameObject().AddComponent<CharacterManager>()),
          successes(manager.OnCharacterDefinitionDownloadSuccess),
          failures(manager.OnCharacterDefinitionDownloadFail),
          answers(manager.OnCharacterDefinitionAnswered) {
        // Only Ashvel's definition is written. Hero 1 therefore loads, hero 17 names a bundle that
        // is not there, and hero 19 names a bundle that holds no asset of its name.
        catalogtest::WriteBundle(bundles.path() / "ashvel.vqb", "Ashvel",
                                 catalogtest::HeroDefinition("Ashvel"));
        auto set = std::make_shared<core::CharacterSet>();
        set->gameCharacters.Add(Hero(1, "Ashvel", "ashvel.vqb"));
        set->gameCharacters.Add(Hero(17, "Quenna", "missing.vqb"));
        set->gameCharacters.Add(Hero(19, "Sable Tor", "ashvel.vqb"));
        manager.SetCharacterSet(set);
    }

    CharacterManager& manager;
    utility::EventRecorder<std::int32_t> successes;
    utility::EventRecorder<std::string> failures;
    utility::EventRecorder<std::int32_t, bool, std::string> answers;
    testsupport::LogCapture log{true};
};

// The addresses are compared because the list must be the set's own and not a copy. Asking whether
// the unknown hero 2 is available or downloaded gives false, whereas fetching an unknown hero
// throws.
TEST_F(CatalogCharacterManager, FindsItsLoaderAndListsTheCatalogue) {
    EXPECT_EQ(manager.AssetManager(), &assets);
    EXPECT_EQ(manager.CharacterCount(), 3);
    EXPECT_EQ(manager.GetAllIdentifiers(), (std::vector<std::int32_t>{1, 17, 19}));
    EXPECT_EQ(&manager.GetAllCharacters(), &manager.GetCharacterSet()->Characters());
    EXPECT_TRUE(manager.IsCharacterAvailable(17));
    EXPECT_FALSE(manager.IsCharacterAvailable(2));
    EXPECT_FALSE(manager.IsCharacterDownloaded(1));
    EXPECT_FALSE(manager.IsCharacterDownloaded(2));
}

TEST_F(CatalogCharacterManager, AnUnknownHeroThrowsWithItsIdentifierBeforeAnythingStarts) {
    // The same number after the calls shows that no load was started for the unknown hero.
    const int next = core::DynamicAssetManager::NextAssetId();
    // The unary plus turns each lambda into a plain function pointer, which gives both the one
    // type the list needs.
    for (auto call : {+[](CharacterManager& m) { m.GetCharacter(42); },
                      +[](CharacterManager& m) { m.RetrieveFullCharacter(42); }}) {
        try {
            call(manager);
            FAIL() << "no error";
        } catch (const core::NonExistingCharacterException& error) {
            EXPECT_EQ(error.CharacterId(), 42);
        }
    }
    EXPECT_EQ(core::DynamicAssetManager::NextAssetId(), next);
    EXPECT_TRUE(manager.pendingRequests.empty());
}

// The pair is there as soon as the request is made and goes with the answer, which arrives only
// while the engine is pumped. The answered event carries the hero, true and an empty text.
TEST_F(CatalogCharacterManager, ALoadedDefinitionIsStoredAndAnnouncedByHero) {
    manager.RetrieveFullCharacter(1);
    ASSERT_EQ(manager.pendingRequests.size(), 1u);
    EXPECT_EQ(manager.pendingRequests[0].Item1(), 1);
    ASSERT_TRUE(Pump([&] { return successes.Count() == 1; }));
    EXPECT_EQ(std::get<0>(successes.Last()), 1);
    EXPECT_EQ(answers.Last(), std::make_tuple(1, true, std::string()));
    EXPECT_TRUE(manager.IsCharacterDownloaded(1));
    EXPECT_EQ(manager.GetCharacter(1).CharacterDefinition()->characterTemplate.Name(), "Characters/Ashvel");
    EXPECT_TRUE(manager.pendingRequests.empty());
}

// Requests for the same hero are not merged: each has its own pair and its own answer.
TEST_F(CatalogCharacterManager, TwoRequestsForOneHeroAreTwoLoadsAndTwoAnswers) {
    manager.RetrieveFullCharacter(1);
    manager.RetrieveFullCharacter(1);
    EXPECT_EQ(manager.pendingRequests.size(), 2u);
    ASSERT_TRUE(Pump([&] { return successes.Count() == 2; }));
    EXPECT_TRUE(manager.pendingRequests.empty());
}

TEST_F(CatalogCharacterManager, AFailureIsReportedWithTheLoadersTextAndTheAddressedEventNamesTheHero) {
    manager.RetrieveFullCharacter(17);
    ASSERT_TRUE(Pump([&] { return failures.Count() == 1; }));
    const std::string text = std::get<0>(failures.Last());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the loader's text stays open.
    EXPECT_EQ(
        text.rfind("Unable to download character definition. [DynamicAssetManager] The asset 'Quenna'", 0),
        0u)
        << text;
    // The failure event carries only a text; the hero's number comes with the answered event.
    EXPECT_EQ(answers.Last(), std::make_tuple(17, false, text));
    EXPECT_FALSE(manager.IsCharacterDownloaded(17));
    EXPECT_TRUE(manager.pendingRequests.empty());
}

TEST_F(CatalogCharacterManager, ForeignAndLateAnswersAreIgnored) {
    assets.OnAssetLoadError.Raise(9999, "someone else's");
    assets.OnAssetLoadSuccess.Raise(9998, std::make_shared<core::CharacterDefinition>());
    EXPECT_EQ(failures.Count() + successes.Count() + answers.Count(), 0u);

    // Two heroes are made to wait on request 500. The first pair, hero 1, gets the definition and
    // both pairs go, so hero 19 stays without one and the later error for 500 finds nothing to
    // match.
    manager.pendingRequests.emplace_back(1, 500);
    manager.pendingRequests.emplace_back(19, 500);
    assets.OnAssetLoadSuccess.Raise(500, std::make_shared<core::CharacterDefinition>());
    EXPECT_EQ(std::get<0>(successes.Last()), 1) << "the first pair's hero";
    EXPECT_TRUE(manager.pendingRequests.empty()) << "every pair of the request goes";
    EXPECT_FALSE(manager.IsCharacterDownloaded(19));
    assets.OnAssetLoadError.Raise(500, "late");
    EXPECT_EQ(failures.Count(), 0u);
}

// The pair makes the manager take the answer as its own, and the asset is then a stage where a
// hero is expected. The error passes out through Raise to whoever raised the event.
TEST_F(CatalogCharacterManager, AnAnswerOfAnotherAssetTypeIsATypeError) {
    manager.pendingRequests.emplace_back(1, 600);
    EXPECT_THROW(assets.OnAssetLoadSuccess.Raise(600, std::make_shared<core::StageDefinition>()),
                 core::InvalidCastException);
    EXPECT_EQ(successes.Count(), 0u);
}

// A handler left behind would be called on a manager that is gone.
TEST_F(CatalogCharacterManager, ADestroyedManagerLeavesTheLoadersEvents) {
    engine.Destroy(&manager);
    engine.Step(0.016f);
    EXPECT_EQ(assets.OnAssetLoadSuccess.HandlerCount(), 1) << "only the fixture's recorder";
    EXPECT_EQ(assets.OnAssetLoadError.HandlerCount(), 1);
}

// The same pair serves both raises: the first loader's answer for 700 leaves it waiting, and the
// second loader's answer then completes it.
TEST_F(CatalogCharacterManager, AnotherLoaderGivenLaterIsTheOnlyOneHeard) {
    core::DynamicAssetManager& other =
        engine.CreateGameObject("OtherLoader").AddComponent<core::DynamicAssetManager>();
    manager.SetAssetManager(&other);
    EXPECT_EQ(manager.AssetManager(), &other);
    manager.pendingRequests.emplace_back(1, 700);
    assets.OnAssetLoadSuccess.Raise(700, std::make_shared<core::CharacterDefinition>());
    EXPECT_EQ(successes.Count(), 0u) << "the first loader is no longer heard";
    EXPECT_EQ(assets.OnAssetLoadSuccess.HandlerCount(), 1) << "only the fixture's recorder";
    other.OnAssetLoadSuccess.Raise(700, std::make_shared<core::CharacterDefinition>());
    EXPECT_EQ(successes.Count(), 1u);
    EXPECT_TRUE(manager.IsCharacterDownloaded(1));
}

// The limit counts UTF-16 units, not bytes. The four-byte character takes two units, so after 23
// letters it would end at 25 and is dropped whole, while after 22 it ends at exactly 24 and stays.
// The two-byte letter is one unit, which leaves room for 23 more.
TEST(CatalogGameCharacter, NamesAreCutToTwentyFourCodeUnitsNeverHalfAPair) {
    struct Case {
        std::string given;
        std::string stored;
    };
    const Case cases[] = {
        {"Abcdefghijklmnopqrstuvwxyz1234", "Abcdefghijklmnopqrstuvwx"},
        {"Short", "Short"},
        {std::string(23, 'a') + "\xF0\x9F\x98\x80", std::string(23, 'a')},
        {std::string(22, 'a') + "\xF0\x9F\x98\x80" + "b", std::string(22, 'a') + "\xF0\x9F\x98\x80"},
        {"\xC3\xB1" + std::string(30, 'n'), "\xC3\xB1" + std::string(23, 'n')},
    };
    for (const Case& c : cases) {
        GameCharacter hero;
        hero.SetName(c.given);
        EXPECT_EQ(hero.Name(), c.stored) << c.given;
    }
}

// The text is the level's threshold minus the experience: 500, 1500, 5000, 12500 and 50000 for
// levels 0 to 4, and dashes from level 5 on. A hero missing from the record counts as level 0. The
// result is not held at zero, so 5200 points at level 2 give -200.
TEST(CatalogGameCharacter, LevelAndExperienceComeFromThePlayerRecord) {
    testsupport::TestEngine engine;
    core::PersistentData record;
    GameCharacter hero;
    hero.SetIdentifier(4242);
    EXPECT_EQ(hero.Level(record), 0);
    EXPECT_EQ(hero.ExperienceToNext(record), "500") << "a locked hero";
    core::PersistentCharacterData unlocked(4242, 2);
    unlocked.experiencePoints = 5200;
    record.unlockedCharacters.push_back(unlocked);
    EXPECT_EQ(hero.Level(record), 2);
    EXPECT_EQ(hero.Experience(record), 5200);
    EXPECT_EQ(hero.ExperienceToNext(record), "-200");
    struct Case {
        int level;
        int experience;
        const char* text;
    };
    const Case cases[] = {{0, 0, "500"},   {1, 100, "1400"}, {2, 5200, "-200"}, {3, 0, "12500"},
                          {4, 49999, "1"}, {5, 10, "---"},   {6, 0, "---"}};
    for (const Case& c : cases)
        EXPECT_EQ(GameCharacter::ExperienceToNextText(c.level, c.experience), c.text) << c.level;
    EXPECT_EQ(GameCharacter::MoveTag(), "Signature");
}

}  // namespace
