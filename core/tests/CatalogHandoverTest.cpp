/*
 * Checks the store that passes an already decoded asset to the asset manager. DecodeAhead puts a
 * definition in under its file, asset name and type; a matching request receives that very object
 * and removes it, after which requests go back to the file. The fixture's bundle base points at
 * its own folder, so the uri "hero.vqb" leads to the same file that DecodeAhead used as its key.
 */
#include <gtest/gtest.h>

#include "core/catalog/StageDefinition.h"
#include "core/tests/CatalogTestSupport.h"
#include "platform/engine/resources/AssetBundle.h"
#include "platform/engine/resources/AssetHandover.h"

// A definition decoded ahead (as the start-up's content check does for every packed bundle) is
// handed to the first request for it; the next request reads the file as it is then.

namespace {

namespace fs = std::filesystem;
using catalogtest::CatalogFixture;
using core::CharacterDefinition;
using core::ResourceLocation;
using core::ResourcePath;

class CatalogHandover : public ::testing::Test, protected CatalogFixture {
protected:
    CatalogHandover() {
        catalogtest::WriteBundle(Bundle(), "Ashvel", catalogtest::HeroDefinition("Ashvel"));
        engine::Settings::SetString(core::DynamicAssetManager::BundleBaseSetting,
                                    "file://" + local.path().string() + "/");
    }
    fs::path Bundle() const { return local.path() / "hero.vqb"; }
    const engine::AssetType& Type() const { return engine::AssetType::Of<CharacterDefinition>(); }
    // Gives null when the recorded asset is not a character definition. The index must be below
    // the number of successes, so pump for the answer first.
    std::shared_ptr<CharacterDefinition> Answer(std::size_t index) const {
        return std::dynamic_pointer_cast<CharacterDefinition>(std::get<1>(successes.Records()[index]));
    }
    // Decodes the bundle's definition as the check does and keeps it for the game's first request.
    engine::AssetPtr DecodeAhead() {
        const engine::AssetBundleResult bundle = engine::AssetBundle::LoadFromFile(Bundle());
        EXPECT_TRUE(bundle.Ok());
        // EXPECT_TRUE reports a failed load but carries on, so this check keeps the result from
        // being dereferenced.
        if (!bundle) return nullptr;
        engine::AssetPtr asset = (*bundle)->LoadAsset("Ashvel", Type()).asset;
        // The store and the caller hold the same pointer, which lets a test recognise the object
        // by identity.
        engine::AssetHandover::Current()->Keep(Bundle(), "Ashvel", Type(), asset);
        return asset;
    }

    testsupport::TempDirectory local{"fendrel-handover"};
};

TEST_F(CatalogHandover, TheFirstRequestTakesTheDecodedDefinitionAndTheNextReadsTheFile) {
    const engine::AssetPtr ahead = DecodeAhead();
    ASSERT_NE(ahead, nullptr);
    // Rewriting the file after decoding makes the two sources distinguishable: the kept object
    // still describes Ashvel, while the file now gives Renamed.
    catalogtest::WriteBundle(Bundle(), "Ashvel", catalogtest::HeroDefinition("Renamed"));

    assets.LoadAssetAsync<CharacterDefinition>(
        ResourcePath(ResourceLocation::AssetBundle, "hero.vqb", "Ashvel"));
    EXPECT_EQ(successes.Count(), 0) << "never answered inside the call that asked";
    ASSERT_TRUE(Pump([&] { return successes.Count() == 1; }));
    // Pointer equality shows that the kept object itself was delivered and not an equal one read
    // from the file.
    EXPECT_EQ(std::get<1>(successes.Records()[0]), ahead);

    assets.LoadAssetAsync<CharacterDefinition>(
        ResourcePath(ResourceLocation::AssetBundle, "hero.vqb", "Ashvel"));
    ASSERT_TRUE(Pump([&] { return successes.Count() == 2; }));
    ASSERT_NE(Answer(1), nullptr);
    EXPECT_EQ(Answer(1)->characterTemplate.Name(), "Characters/Renamed");
    EXPECT_EQ(errors.Count(), 0);
}

// Each of the first three calls differs from the kept entry in just one part of its key: name,
// file or type. They run before the matching call because that one removes the entry, and its
// success also shows that a miss leaves the entry in place.
TEST_F(CatalogHandover, AnotherAssetOrAnotherFileIsNotHandedOver) {
    DecodeAhead();
    EXPECT_EQ(engine::AssetHandover::Current()->Take(Bundle(), "Brannoc", Type()), nullptr);
    EXPECT_EQ(engine::AssetHandover::Current()->Take(local.path() / "other.vqb", "Ashvel", Type()), nullptr);
    EXPECT_EQ(engine::AssetHandover::Current()->Take(Bundle(), "Ashvel",
                                                     engine::AssetType::Of<core::StageDefinition>()),
              nullptr);
    // The extra "." folder gives a different spelling of the path, so file names cannot be
    // compared as plain text.
    EXPECT_NE(engine::AssetHandover::Current()->Take(local.path() / "." / "hero.vqb", "Ashvel", Type()),
              nullptr)
        << "the same file, however named";
    EXPECT_EQ(engine::AssetHandover::Current()->Take(Bundle(), "Ashvel", Type()), nullptr) << "taken once";
}

}  // namespace
