/*
 * Drives the asset manager through whole requests against real files and a local HTTP server. A
 * test calls LoadAssetAsync, pumps the engine until the successes and errors recorders hold the
 * expected number of answers, then checks the recorded identifier with its asset or message.
 * Answers never arrive inside the call, so nothing can be read from the recorders before pumping.
 * Request counts on the server and the contents of the cache folder show where the bytes came
 * from. A derived fixture points the bundle base at a local folder to cover bundles that need no
 * download.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/tests/CatalogTestSupport.h"
#include "testsupport/LogCapture.h"
#include "utility/Exceptions.h"

namespace {

using catalogtest::CatalogFixture;
using core::CharacterDefinition;
using core::ResourceLocation;
using core::ResourcePath;
using testsupport::HttpTestServer;

// Stores the same hero twice, as a bundle that the HTTP server hands out and as a JSON document
// under the resources folder, so a test can ask for it from either location and get an equivalent
// definition.
class CatalogDynamicAssetManager : public ::testing::Test, protected CatalogFixture {
protected:
    CatalogDynamicAssetManager() {
        catalogtest::WriteBundle(bundles.path() / "hero.vqb", "Ashvel",
                                 catalogtest::HeroDefinition("Ashvel"));
        // Requests name this file without its extension, as "Defs/Ashvel".
        testsupport::WriteText(resources.path() / "Defs/Ashvel.json",
                               engine::WriteAssetDocument(catalogtest::HeroDefinition("Ashvel")));
    }
    // The uri may be relative, in which case it is joined to the configured base, or a full
    // address, which lets a test aim one request at a server of its own.
    ResourcePath BundlePath(const std::string& uri = "hero.vqb", const std::string& name = "Ashvel") {
        return ResourcePath(ResourceLocation::AssetBundle, uri, name);
    }
    // Needs at least one recorded error, so callers wait for one or check the count first.
    std::string LastError() const { return std::get<1>(errors.Last()); }

    // Being a member of the derived class, it is built after the CatalogFixture base and destroyed
    // before it, yet it is ready when the constructor body runs.
    testsupport::LogCapture log{true};
};

TEST_F(CatalogDynamicAssetManager, IdentifiersAreTakenInCallOrderAndEachRequestGetsItsOwnAnswer) {
    const ResourcePath path(ResourceLocation::Resources, "Defs/Ashvel");
    const int first = assets.LoadAssetAsync<CharacterDefinition>(path);
    const int second = assets.LoadAssetAsync<CharacterDefinition>(path);
    EXPECT_EQ(second, first + 1);
    // NextAssetId tells which identifier the coming request will get and does not use it up.
    EXPECT_EQ(core::DynamicAssetManager::NextAssetId(), second + 1);
    ASSERT_TRUE(Pump([&] { return successes.Count() == 2; }));
    // The two loads run side by side on the workers, so they may finish in either order; each
    // answer names its own request.
    const int answeredFirst = std::get<0>(successes.Records()[0]);
    const int answeredSecond = std::get<0>(successes.Records()[1]);
    EXPECT_EQ(std::min(answeredFirst, answeredSecond), first);
    EXPECT_EQ(std::max(answeredFirst, answeredSecond), second);
    // Compares pointers, not contents: two requests for one path get two separate objects rather
    // than a shared one.
    EXPECT_NE(std::get<1>(successes.Records()[0]), std::get<1>(successes.Records()[1]));
    EXPECT_TRUE(log.Contains(
        engine::LogType::Log,
        "[DynamicAssetManager] The asset 'Defs/Ashvel' from resources was loaded successfully."));
}

// The stored document is a character definition, so asking for it as a stage must end in an error
// under the request's own identifier, with the same text in the log as a warning.
TEST_F(CatalogDynamicAssetManager, AResourcesAssetOfAnotherTypeIsNotLoaded) {
    const int id = assets.LoadAssetAsync<core::StageDefinition>(
        ResourcePath(ResourceLocation::Resources, "Defs/Ashvel"));
    ASSERT_TRUE(Pump([&] { return errors.Count() == 1; }));
    EXPECT_EQ(std::get<0>(errors.Last()), id);
    const std::string text = "[DynamicAssetManager] The asset 'Defs/Ashvel' from resources was not loaded.";
    EXPECT_EQ(LastError(), text);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, text));
    EXPECT_EQ(successes.Count(), 0u);
}

// Uses one failure that is known without any loading, a path leaving the resources folder, and one
// that needs a trip to the server. Both have to wait for a later frame, because a caller can only
// match an answer to its request once it holds the identifier.
TEST_F(CatalogDynamicAssetManager, TheIdentifierIsReturnedBeforeAnyAnswerEvenAFailureFoundAtOnce) {
    std::vector<int> returned;
    int seenBeforeReturn = 0;
    utility::Connection watch = assets.OnAssetLoadError.Subscribe([&](int id, const std::string&) {
        // The identifier enters the list only after the load call has returned, so an error raised
        // inside the call would not find itself there and would be counted.
        if (std::find(returned.begin(), returned.end(), id) == returned.end()) ++seenBeforeReturn;
    });
    returned.push_back(assets.LoadAssetFromResourcesAsync<CharacterDefinition>("../outside"));
    returned.push_back(assets.LoadAssetAsync<CharacterDefinition>(BundlePath("missing.vqb")));
    EXPECT_EQ(errors.Count(), 0u) << "nothing is answered inside the call";
    ASSERT_TRUE(Pump([&] { return errors.Count() == 2; }));
    EXPECT_EQ(seenBeforeReturn, 0);
    // The refused path is answered ahead of the failed download, and its text says "not requested"
    // where a failed load says "not loaded".
    EXPECT_EQ(std::get<1>(errors.Records()[0]),
              "[DynamicAssetManager] The asset '../outside' from resources was not requested.");
}

TEST_F(CatalogDynamicAssetManager, AnInvalidLocationThrowsAndUsesUpItsIdentifier) {
    const int before = core::DynamicAssetManager::NextAssetId();
    ResourcePath path;
    // The cast yields a value that matches no enumerator, which a caller could not write by name.
    path.location = static_cast<ResourceLocation>(7);
    try {
        assets.LoadAssetAsync<CharacterDefinition>(path);
        FAIL() << "no error";
    } catch (const utility::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Resource location is invalid.");
    }
    // The identifier is taken before the location is checked. If before is 10, the throwing call
    // uses up 10 and the next one is 11.
    EXPECT_EQ(core::DynamicAssetManager::NextAssetId(), before + 1);
}

TEST_F(CatalogDynamicAssetManager, AMissDownloadsOnceAndAHitReadsTheCacheWithoutARequest) {
    // The cache file belongs to the full address, that is the base joined with the relative uri,
    // which is why both spellings are found in the cache below.
    const std::string address = server.BaseUrl() + "hero.vqb";
    EXPECT_FALSE(assets.IsBundleCached("hero.vqb"));
    const int id = assets.LoadAssetAsync<CharacterDefinition>(BundlePath());
    // The message is only evaluated when the wait fails, and a wait can fail without any error
    // recorded, hence the count check before LastError.
    ASSERT_TRUE(Pump([&] { return successes.Count() == 1; })) << (errors.Count() ? LastError() : "");
    EXPECT_EQ(std::get<0>(successes.Last()), id);
    const auto definition = std::dynamic_pointer_cast<CharacterDefinition>(std::get<1>(successes.Last()));
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->characterTemplate.Name(), "Characters/Ashvel");
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(assets.IsBundleCached("hero.vqb"));
    EXPECT_TRUE(assets.IsBundleCached(address)) << "a full address names the same file";
    EXPECT_TRUE(std::filesystem::exists(CachedFileOf(address)));
    EXPECT_TRUE(log.Contains("[DynamicAssetManager] The asset 'Ashvel' from bundle at uri '" + address +
                             "' was loaded successfully."));

    assets.LoadAssetAsync<CharacterDefinition>(BundlePath());
    ASSERT_TRUE(Pump([&] { return successes.Count() == 2; }));
    EXPECT_EQ(server.RequestCount(), 1) << "the cached file serves the second request";

    // Removing the file behind the manager's back shows that a hit depends on the file on disk,
    // not on a memory of earlier downloads. The server's count goes 1, 1, 2 over the three
    // requests.
    std::filesystem::remove(CachedFileOf(address));
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath());
    ASSERT_TRUE(Pump([&] { return successes.Count() == 3; }));
    EXPECT_EQ(server.RequestCount(), 2) << "a deleted cache file is downloaded again";
}

// A cached file damaged since it was stored (a full disk, a crash, a hand) would otherwise fail
// every request for its address, or at least the one that finds it.
TEST_F(CatalogDynamicAssetManager, ACorruptCachedFileIsFetchedAgainWithinTheSameRequest) {
    const std::string address = server.BaseUrl() + "hero.vqb";
    // No request has run yet in this test, so the cache folder may not exist.
    std::filesystem::create_directories(assets.CacheFolder());
    testsupport::WriteText(CachedFileOf(address), std::string(300, 'z'));
    const int id = assets.LoadAssetAsync<CharacterDefinition>(BundlePath());
    // Waits for either outcome, so an unexpected failure ends the wait at once and the next check
    // can print its message.
    ASSERT_TRUE(Pump([&] { return successes.Count() + errors.Count() == 1; }));
    ASSERT_EQ(successes.Count(), 1u) << LastError();
    EXPECT_EQ(std::get<0>(successes.Last()), id);
    // The first attempt reads the damaged file and costs no request; the single request counted
    // here is the replacement download.
    EXPECT_EQ(server.RequestCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not an asset bundle"));
    // The damaged file had 300 bytes, so a size equal to the served bundle's shows that it was
    // replaced.
    EXPECT_EQ(std::filesystem::file_size(CachedFileOf(address)),
              std::filesystem::file_size(bundles.path() / "hero.vqb"))
        << "the fresh copy is cached";

    assets.LoadAssetAsync<CharacterDefinition>(BundlePath());
    ASSERT_TRUE(Pump([&] { return successes.Count() == 2; }));
    EXPECT_EQ(server.RequestCount(), 1) << "the fresh copy serves the next request";
}

// The server answers with status 200, so the transfer itself succeeds and the failure comes from
// reading the bytes. A damaged cached file earns a second fetch, but damaged bytes that were just
// downloaded do not, which prevents a loop against a server that keeps sending them.
TEST_F(CatalogDynamicAssetManager, ADamagedDownloadFailsOnceAndLeavesNothingCached) {
    HttpTestServer damaged(HttpTestServer::Always(200, std::string(300, 'z')));
    const std::string address = damaged.BaseUrl() + "hero.vqb";
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath(address));
    ASSERT_TRUE(Pump([&] { return errors.Count() == 1; }));
    EXPECT_EQ(LastError(), "[DynamicAssetManager] The asset 'Ashvel' from bundle at uri '" + address +
                               "' was not loaded. Error message: The asset bundle cannot be readed.");
    EXPECT_EQ(damaged.RequestCount(), 1) << "what was just fetched is not fetched again at once";
    EXPECT_FALSE(std::filesystem::exists(CachedFileOf(address)));
}

// The packed bundles of the build are files already: they are read where they lie, and the cache
// is left to what is downloaded.
class CatalogDynamicAssetManagerFileBundles : public CatalogDynamicAssetManager {
protected:
    // Writes the bundle into a folder with a space in its name and sets the base before any
    // request is made. The trailing slash matters, because relative uris are appended to the base.
    CatalogDynamicAssetManagerFileBundles() {
        catalogtest::WriteBundle(Bundle(), "Ashvel", catalogtest::HeroDefinition("Ashvel"));
        // The folder's space stands escaped in the address, as the default base writes it.
        engine::Settings::SetString(core::DynamicAssetManager::BundleBaseSetting,
                                    "file://" + (local.path() / "packed%20bundles").string() + "/");
    }
    // The real path with a plain space. A request only reaches it if the %20 of the base is turned
    // back into a space.
    std::filesystem::path Bundle() const { return local.path() / "packed bundles" / "hero.vqb"; }
    bool CacheIsEmpty() const {
        // The existence check has to come first, since is_empty throws for a folder that does not
        // exist. A folder never created counts as empty.
        return !std::filesystem::exists(assets.CacheFolder()) ||
               std::filesystem::is_empty(assets.CacheFolder());
    }

    testsupport::TempDirectory local{"fendrel-local-bundles"};
};

TEST_F(CatalogDynamicAssetManagerFileBundles, AreReadInPlaceWithoutACopyInTheCache) {
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath());
    ASSERT_TRUE(Pump([&] { return successes.Count() == 1; })) << (errors.Count() ? LastError() : "");
    EXPECT_TRUE(CacheIsEmpty());
    // A bundle read in place never counts as cached, even after it was loaded successfully.
    EXPECT_FALSE(assets.IsBundleCached("hero.vqb"));

    // No stale copy stands in for the file: the next request reads what the file holds now.
    catalogtest::WriteBundle(Bundle(), "Ashvel", catalogtest::HeroDefinition("Renamed"));
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath());
    ASSERT_TRUE(Pump([&] { return successes.Count() == 2; }));
    const auto definition = std::dynamic_pointer_cast<CharacterDefinition>(std::get<1>(successes.Last()));
    ASSERT_NE(definition, nullptr);
    // The asset keeps the name "Ashvel" in both versions of the bundle; only the template name
    // inside the definition tells the new contents from the old.
    EXPECT_EQ(definition->characterTemplate.Name(), "Characters/Renamed");
    EXPECT_TRUE(CacheIsEmpty());
    EXPECT_EQ(server.RequestCount(), 0);
}

// The same damage in a cached file leads to deletion and a new download. Here the file is the only
// source, so the request fails and the file keeps its 300 bytes.
TEST_F(CatalogDynamicAssetManagerFileBundles, ADamagedOneFailsAndStaysWhereItIs) {
    testsupport::WriteText(Bundle(), std::string(300, 'z'));
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath());
    ASSERT_TRUE(Pump([&] { return errors.Count() == 1; }));
    EXPECT_NE(LastError().find("Error message: The asset bundle cannot be readed."), std::string::npos)
        << LastError();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "not an asset bundle"));
    EXPECT_EQ(std::filesystem::file_size(Bundle()), 300u) << "the packed file is not the cache's to delete";
    EXPECT_TRUE(CacheIsEmpty());
}

// The message carries the decoded file path, with a plain space, rather than the address that was
// asked for.
TEST_F(CatalogDynamicAssetManagerFileBundles, AMissingOneFailsNamingItsFile) {
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath("nowhere.vqb"));
    ASSERT_TRUE(Pump([&] { return errors.Count() == 1; }));
    EXPECT_NE(
        LastError().find("Error message: " + (local.path() / "packed bundles" / "nowhere.vqb").string() +
                         ": there is no such file"),
        std::string::npos)
        << LastError();
    EXPECT_TRUE(CacheIsEmpty());
}

TEST_F(CatalogDynamicAssetManager, A404IsAFailedDownloadThatLeavesNoFile) {
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath("nowhere.vqb"));
    ASSERT_TRUE(Pump([&] { return errors.Count() == 1; }));
    EXPECT_EQ(LastError(), "[DynamicAssetManager] The asset 'Ashvel' from bundle at uri '" +
                               server.BaseUrl() +
                               "nowhere.vqb' was not loaded. Error message: HTTP status 404");
    // The cache folder is created even though the download fails, and it must hold neither the
    // error page nor a partial file.
    EXPECT_TRUE(std::filesystem::is_directory(assets.CacheFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(assets.CacheFolder()));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "HTTP status 404"));
}

TEST_F(CatalogDynamicAssetManager, ADownloadThatStallsPastTheTimeOutFails) {
    HttpTestServer stalled(HttpTestServer::Stalled());
    // Shortens the limit so that the stalled server fails the request quickly; it has to be set
    // before the request starts.
    engine::Settings::SetFloat(core::DynamicAssetManager::DownloadTimeoutSetting, 0.3f);
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath(stalled.BaseUrl() + "hero.vqb"));
    ASSERT_TRUE(Pump([&] { return errors.Count() == 1; }));
    EXPECT_NE(LastError().find("Error message: "), std::string::npos);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(LastError().find("imed out"), std::string::npos) << LastError();
    EXPECT_TRUE(std::filesystem::is_empty(assets.CacheFolder()));
}

// A name the bundle lacks and a name it holds under another type give the same message. Both
// requests may finish in either order, so the loop checks each record without asking which is
// which.
TEST_F(CatalogDynamicAssetManager, AnAssetMissingFromTheBundleIsNotFound) {
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath("hero.vqb", "Brannoc"));
    assets.LoadAssetAsync<core::StageDefinition>(BundlePath("hero.vqb", "Ashvel"));
    ASSERT_TRUE(Pump([&] { return errors.Count() == 2; }));
    for (const auto& record : errors.Records())
        EXPECT_NE(std::get<1>(record).find("Error message: The asset was not found inside the bundle."),
                  std::string::npos);
    EXPECT_TRUE(assets.IsBundleCached("hero.vqb")) << "a sound bundle stays cached";
}

// The order of steps matters. The manager is destroyed while its request is under way, WaitIdle
// lets the worker finish, and the extra frames give a late answer its chance to be delivered.
// Without them the zero count would prove nothing.
TEST_F(CatalogDynamicAssetManager, ADestroyedManagerAnswersNothing) {
    assets.LoadAssetAsync<CharacterDefinition>(BundlePath());
    engine.Destroy(&assets.gameObject());
    engine.Step(0.016f);
    engine.Workers().WaitIdle();
    engine.RunFrames(5);
    EXPECT_EQ(successes.Count() + errors.Count(), 0u);
}

}  // namespace
