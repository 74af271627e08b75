/*
 * Runs the content check on the packed game content, which must show no problems, and on copies
 * broken on purpose, where the report must name the file and the entry. Other tests load the
 * shipped sets through Resources, whose root is shared state: they point it at the packed content
 * and empty it again. The last test loads every hero and stage definition from a local HTTP server
 * in two passes and counts the requests to see that the second is served by the cache.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "core/catalog/CharacterManager.h"
#include "core/catalog/ContentCheck.h"
#include "core/catalog/StageManager.h"
#include "core/tests/CatalogTestSupport.h"
#include "testsupport/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using core::ContentCheck;

// The content the build packed: <build>/content.
fs::path PackedContent() {
    // The environment variable wins over the default directory. One that is set but empty still
    // counts as set and gives the relative path `content`.
    if (const char* build = std::getenv("VQ_BUILD_DIR")) return fs::path(build) / "content";
    return engine::Resources::DefaultContentDirectory();
}

engine::Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return engine::Json::parse(in);
}

// The stream is a temporary, so the file is closed at the end of the statement and complete before
// a check reads it.
void WriteJson(const fs::path& file, const engine::Json& json) {
    std::ofstream(file) << json.dump(2);
}

// The directory is asserted first, so that content which was never packed stops the test with its
// path and not with a list of problems.
TEST(CatalogContent, TheShippedContentPassesTheCheck) {
    ASSERT_TRUE(fs::is_directory(PackedContent() / "resources")) << PackedContent();
    const std::vector<std::string> problems = ContentCheck::Run(PackedContent());
    EXPECT_TRUE(problems.empty()) << ContentCheck::Describe(problems);
}

// Versus and practice draw their foe from 0 to the hero count - 1, and practice falls back to stage
// 0: every one of those numbers must name a shipped entry.
TEST(CatalogContent, EveryFoeDrawAndThePracticeStageFallbackNameAShippedEntry) {
    engine::Resources::SetRoot(PackedContent() / "resources");
    const auto heroes = engine::Resources::Load<core::CharacterSet>(ContentCheck::CharacterSetPath);
    const auto stages = engine::Resources::Load<core::StageSet>(ContentCheck::StageSetPath);
    // Emptied before the assertions, because a failed ASSERT leaves the test at once and would
    // keep the root set for the tests after it.
    engine::Resources::SetRoot({});
    ASSERT_NE(heroes, nullptr);
    ASSERT_NE(stages, nullptr);
    // Identifiers are looked up in a set because a hero's place in the list is not its number;
    // gameCharacters[3], for one, is hero 4.
    std::set<int> identifiers;
    for (const core::GameCharacter& hero : heroes->Characters()) identifiers.insert(hero.Identifier());
    for (int draw = 0; draw < heroes->Count(); ++draw)
        EXPECT_TRUE(identifiers.contains(draw)) << "no hero " << draw;
    bool stageZero = false;
    for (const core::GameStage& stage : stages->Stages()) stageZero = stageZero || stage.Identifier() == 0;
    EXPECT_TRUE(stageZero);
}

TEST(CatalogContent, HeroesDifferInTheirMovesDamageSpeedAndReach) {
    engine::Resources::SetRoot(PackedContent() / "resources");
    const auto set = engine::Resources::Load<core::CharacterSet>(ContentCheck::CharacterSetPath);
    engine::Resources::SetRoot({});
    ASSERT_NE(set, nullptr);
    EXPECT_GE(set->Count(), 32);
    // The set keeps each combination of damage, start-up frames and reach once. Heroes may
    // therefore share a profile, as long as at least ten different ones remain among them all.
    std::set<std::tuple<float, int, float>> profiles;
    for (const core::GameCharacter& hero : set->Characters()) {
        const auto& special = hero.SignatureMoves()->special;
        profiles.emplace(special->damage, special->startUpFrames, special->reach);
    }
    EXPECT_GE(profiles.size(), 10u);
}

// Gives each test its own copy of the packed content to damage, so the packed files stay as they
// are. Tests edit the JSON under `resources` or remove bundles, and then read the check's report
// as one text.
class CatalogBrokenContent : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // A new copy of the packed content to break.
    void Fresh() {
        // A second call replaces the holder, and copy() and File() then point into the new,
        // undamaged directory.
        copyHolder = std::make_unique<testsupport::TempDirectory>("fendrel-content");
        fs::copy(PackedContent() / "resources", copy().path() / "resources", fs::copy_options::recursive);
        fs::copy(PackedContent() / "bundles", copy().path() / "bundles", fs::copy_options::recursive);
    }
    const testsupport::TempDirectory& copy() const { return *copyHolder; }
    fs::path File(const std::string& name) const { return copy().path() / "resources" / (name + ".json"); }
    // `edit` gets a reference to the hero array inside the parsed document, so its changes are in
    // place when the whole document is written back.
    void EditHeroes(const std::function<void(engine::Json& heroes)>& edit) {
        engine::Json set = ReadJson(File(ContentCheck::CharacterSetPath));
        edit(set["data"]["gameCharacters"]["values"]);
        WriteJson(File(ContentCheck::CharacterSetPath), set);
    }
    std::string Problems() { return ContentCheck::Describe(ContentCheck::Run(copy().path())); }

    std::unique_ptr<testsupport::TempDirectory> copyHolder;
};

TEST_F(CatalogBrokenContent, EachProblemNamesTheFileAndTheEntry) {
    struct Case {
        const char* name;
        std::function<void(engine::Json&)> edit;
        std::vector<std::string> fragments;
    };
    // The identifiers expected in the messages are those after the edit: gameCharacters[5] is
    // reported as hero 2. Only the listed fragments are looked for, since one edit can cause
    // several problems; 99 at place 16 removes hero 17 and also lies outside 0 to 31.
    const Case cases[] = {
        {"a field of the wrong type",
         [](engine::Json& h) { h[3]["name"] = 7; },
         {"CharacterSet.json", "gameCharacters[3] (hero 4)", "name"}},
        {"a duplicate identifier",
         [](engine::Json& h) { h[5]["identifier"] = 2; },
         {"CharacterSet.json", "gameCharacters[5] (hero 2", "already used by gameCharacters[1]"}},
        {"hero 17 missing", [](engine::Json& h) { h[16]["identifier"] = 99; }, {"hero 17 is missing"}},
        // Versus and practice draw their foe from 0 to the hero count - 1: every number must name one.
        {"an identifier past the hero count",
         [](engine::Json& h) { h[4]["identifier"] = 32; },
         {"gameCharacters[4] (hero 32", "hero identifiers run from 0 to 31"}},
        {"a negative identifier",
         [](engine::Json& h) { h[7]["identifier"] = -1; },
         {"gameCharacters[7] (hero -1", "hero identifiers run from 0 to 31"}},
        {"a move set that does not exist",
         [](engine::Json& h) { h[2]["punchingComboSet"] = "Heroes/Nobody/PunchCombo"; },
         {"gameCharacters[2]", "Heroes/Nobody/PunchCombo"}},
        {"a portrait not in the library",
         [](engine::Json& h) { h[0]["portrait"] = "Portraits/Nobody"; },
         {"gameCharacters[0]", "Portraits/Nobody"}},
        {"a bundle that is not there",
         [](engine::Json& h) { h[4]["definitionPath"]["androidResourcePath"]["bundleUri"] = "hero-99.vqb"; },
         {"gameCharacters[4]", "hero-99.vqb"}},
        {"an asset missing from its bundle",
         [](engine::Json& h) { h[6]["definitionPath"]["androidResourcePath"]["assetName"] = "Nobody"; },
         {"gameCharacters[6]", "Nobody"}},
    };
    for (const Case& c : cases) {
        // Without a new copy the damage of earlier cases would pile up, and a fragment could be
        // found for the wrong reason.
        Fresh();
        EditHeroes(c.edit);
        const std::string problems = Problems();
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(problems.find(fragment), std::string::npos) << c.name << ":\n" << problems;
    }
}

// The name becomes a number where a text belongs, while the identifier stays readable. The report
// can therefore give both the place in the list, 1, and the stage's own number.
TEST_F(CatalogBrokenContent, AStageThatDoesNotReadIsNamedByItsPlaceAndIdentifier) {
    engine::Json set = ReadJson(File(ContentCheck::StageSetPath));
    engine::Json& stage = set["data"]["gameStages"]["values"][1];
    const std::int64_t identifier = stage["identifier"].get<std::int64_t>();
    stage["name"] = 7;
    WriteJson(File(ContentCheck::StageSetPath), set);
    const std::string problems = Problems();
    EXPECT_NE(problems.find("StageSet.json"), std::string::npos) << problems;
    EXPECT_NE(problems.find("gameStages[1] (stage " + std::to_string(identifier) + "): "), std::string::npos)
        << problems;
}

// Stage 0 is found by its identifier, not by its place, and renumbered to 77. The list stays as
// long as it was, so the report cannot come from a shorter or empty list.
TEST_F(CatalogBrokenContent, AStageListWithoutStageZeroIsReported) {
    engine::Json set = ReadJson(File(ContentCheck::StageSetPath));
    for (engine::Json& stage : set["data"]["gameStages"]["values"])
        if (stage["identifier"].get<std::int64_t>() == 0) stage["identifier"] = 77;
    WriteJson(File(ContentCheck::StageSetPath), set);
    const std::string problems = Problems();
    EXPECT_NE(problems.find("StageSet.json: gameStages: stage 0 is missing"), std::string::npos) << problems;
}

// Where the bundles come from decides what is demanded of the files beside the resources.
TEST_F(CatalogBrokenContent, BundlesFromAWebAddressAreNotDemandedLocally) {
    // The test starts no server for either address, so an empty list of problems means that the
    // check did not need the bundles. The last expectation runs the default base on the same copy
    // and shows that they really are gone.
    fs::remove_all(copy().path() / "bundles");
    for (const char* base : {"http://127.0.0.1:9/bundles/", "https://cdn.example/fendrel"}) {
        const std::vector<std::string> problems = ContentCheck::Run(copy().path(), base);
        EXPECT_TRUE(problems.empty()) << base << ": " << ContentCheck::Describe(problems);
    }
    EXPECT_NE(Problems().find("the bundle cannot be read"), std::string::npos) << "the default base is local";
}

// The directory's name has a space, written as %20 in the address, so the check must decode the
// address to find the files. The copy's own bundles are removed, which leaves the given address as
// the only place they can come from.
TEST_F(CatalogBrokenContent, BundlesFromAFileAddressAreCheckedThere) {
    const testsupport::TempDirectory elsewhere{"fendrel-bundles elsewhere"};
    fs::copy(copy().path() / "bundles", elsewhere.path(), fs::copy_options::recursive);
    fs::remove_all(copy().path() / "bundles");
    std::string base = "file://" + elsewhere.path().string() + "/";
    base.replace(base.find(' '), 1, "%20");
    const std::vector<std::string> sound = ContentCheck::Run(copy().path(), base);
    EXPECT_TRUE(sound.empty()) << ContentCheck::Describe(sound);

    // With one bundle gone, the message must show its decoded path, with the space in it, and not
    // the address.
    fs::remove(elsewhere.path() / "hero-05-emberly.vqb");
    const std::string problems = ContentCheck::Describe(ContentCheck::Run(copy().path(), base));
    EXPECT_NE(
        problems.find("the bundle cannot be read: " + (elsewhere.path() / "hero-05-emberly.vqb").string()),
        std::string::npos)
        << problems;
}

// The mistake sits in a file that the hero only refers to. The report must therefore join three
// things: the hero that uses the move set, the move set's file, and the move name that leads
// nowhere.
TEST_F(CatalogBrokenContent, AMoveThatNamesAMissingMoveIsFoundInItsOwnFile) {
    const std::string name = "Heroes/Ashvel/RegularMoves";
    engine::Json moves = ReadJson(File(name));
    moves["data"]["moveSequence"]["values"][0]["frameLinks"][0]["linkableMoves"] = {"Nonexistent Move"};
    WriteJson(File(name), moves);
    const std::string problems = Problems();
    EXPECT_NE(problems.find("gameCharacters[0] (hero 1 \"Ashvel\")"), std::string::npos) << problems;
    EXPECT_NE(problems.find("Ashvel/RegularMoves.json"), std::string::npos) << problems;
    EXPECT_NE(problems.find("Nonexistent Move"), std::string::npos) << problems;
}

// Both sets are broken at once, and both problems must be in one report: a hero set that cannot be
// parsed must not keep the stages from being checked.
TEST_F(CatalogBrokenContent, AnUnreadableSetAndAnEmptyStageListAreReported) {
    std::ofstream(File(ContentCheck::CharacterSetPath)) << "{ this is not json";
    engine::Json stages = ReadJson(File(ContentCheck::StageSetPath));
    stages["data"]["gameStages"]["values"] = engine::Json::array();
    WriteJson(File(ContentCheck::StageSetPath), stages);
    const std::string problems = Problems();
    EXPECT_NE(problems.find("CharacterSet.json: not a JSON document"), std::string::npos) << problems;
    EXPECT_NE(problems.find("there is no stage"), std::string::npos) << problems;
}

// The whole shipped catalogue, fetched over HTTP into an empty cache and then read from it.
TEST(CatalogContent, EveryDefinitionLoadsFromBundlesOverHttpThenFromTheCache) {
    testsupport::TestEngine engine;
    testsupport::LogCapture log(true);
    testsupport::HttpTestServer server(
        testsupport::HttpTestServer::ServeDirectory(PackedContent() / "bundles"));
    engine::Resources::SetRoot(PackedContent() / "resources");
    // Points the loader at the test server, so that bundles are fetched from there and can be
    // counted.
    engine::Settings::SetString(core::DynamicAssetManager::BundleBaseSetting, server.BaseUrl());

    // Each call builds a new hub with its own loader and managers, so the second pass starts its
    // own requests for every definition.
    auto loadAll = [&](const std::string& hubName) {
        engine::GameObject& hub = engine.CreateGameObject(hubName);
        hub.AddComponent<core::DynamicAssetManager>();
        auto& heroes = hub.AddComponent<core::CharacterManager>();
        auto& stages = hub.AddComponent<core::StageManager>();
        heroes.SetCharacterSet(engine::Resources::Load<core::CharacterSet>(ContentCheck::CharacterSetPath));
        stages.SetStageSet(engine::Resources::Load<core::StageSet>(ContentCheck::StageSetPath));
        int answered = 0;
        int failed = 0;
        // The handlers write to this call's counters by reference, so the connections are kept as
        // locals of the same call.
        utility::Connection heroAnswers =
            heroes.OnCharacterDefinitionAnswered.Subscribe([&](int, bool ok, const std::string& text) {
                ++answered;
                // The comma makes the failure and the count one statement, so both depend on the
                // `if`.
                if (!ok) ADD_FAILURE() << text, ++failed;
            });
        utility::Connection stageAnswers = stages.OnStageLoadAnswered.Subscribe(
            [&](int, const std::shared_ptr<core::StageDefinition>& definition, const std::string& text) {
                ++answered;
                // The stage event has no success flag; a null definition is what marks a failed
                // load.
                if (!definition) ADD_FAILURE() << text, ++failed;
            });
        // All requests go out before the engine is pumped, so many loads are open at once and
        // their answers may come in any order.
        for (const int id : heroes.GetAllIdentifiers()) heroes.RetrieveFullCharacter(id);
        for (const int id : stages.StageIdentifiers()) stages.LoadStageDefinition(id);
        const int expected = heroes.CharacterCount() + static_cast<int>(stages.StageIdentifiers().size());
        // A failed load counts as answered too. A broken definition therefore shows up with its
        // own text and does not hold the wait until its limit.
        EXPECT_TRUE(testsupport::PumpUntil(
            engine, [&] { return answered == expected; }, 30));
        for (const int id : heroes.GetAllIdentifiers()) EXPECT_TRUE(heroes.IsCharacterDownloaded(id)) << id;
        for (const int id : stages.StageIdentifiers())
            EXPECT_NE(stages.GetGameStage(id)->StageDefinition(), nullptr) << id;
        return expected;
    };

    const int definitions = loadAll("FirstRun");
    // A lower bound, so that added heroes or stages do not break the test; the request counts
    // below use the real number.
    EXPECT_GE(definitions, 38);
    EXPECT_EQ(server.RequestCount(), definitions) << "one download per bundle into the empty cache";
    loadAll("SecondRun");
    // The server's count covers both passes, so an unchanged number means that the second pass
    // sent no request.
    EXPECT_EQ(server.RequestCount(), definitions) << "the second pass reads the cache only";
    engine::Resources::SetRoot({});
}

}  // namespace
