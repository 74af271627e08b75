/*
 * Checks ResourcePath as a value: its defaults, equality with a matching hash, cloning and reading
 * from JSON. The location decides how the other fields count, since the bundle address takes part
 * in equality only for bundle paths.
 */
#include <gtest/gtest.h>

#include "core/catalog/ResourcePath.h"

namespace {

using core::ResourceLocation;
using core::ResourcePath;

TEST(CatalogResourcePath, ANewPathIsAResourcesPathWithNoAddressAndNoName) {
    const ResourcePath path;
    EXPECT_EQ(path.location, ResourceLocation::Resources);
    EXPECT_FALSE(path.bundleUri.has_value());
    EXPECT_EQ(path.assetName, "");
}

TEST(CatalogResourcePath, EqualityReadsTheAddressOfBundlePathsOnly) {
    // With two constructor arguments the second is the asset name; with three, the address comes
    // before the name.
    struct Case {
        ResourcePath a;
        ResourcePath b;
        bool equal;
    };
    // The pair a.vqb and b.vqb with the same name is unequal as bundle paths but equal as
    // Resources paths. Names are compared with regard to case.
    const Case cases[] = {
        {{ResourceLocation::AssetBundle, "a.vqb", "Hero"},
         {ResourceLocation::AssetBundle, "b.vqb", "Hero"},
         false},
        {{ResourceLocation::AssetBundle, "a.vqb", "Hero"},
         {ResourceLocation::AssetBundle, "a.vqb", "Hero"},
         true},
        {{ResourceLocation::AssetBundle, std::nullopt, "Hero"},
         {ResourceLocation::AssetBundle, std::nullopt, "Hero"},
         true},
        {{ResourceLocation::AssetBundle, std::nullopt, "Hero"},
         {ResourceLocation::AssetBundle, "", "Hero"},
         false},
        {{ResourceLocation::Resources, "a.vqb", "Hero"},
         {ResourceLocation::Resources, "b.vqb", "Hero"},
         true},
        {{ResourceLocation::Resources, "Hero"}, {ResourceLocation::AssetBundle, "Hero"}, false},
        {{ResourceLocation::Resources, "Hero"}, {ResourceLocation::Resources, "hero"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.a.ToJson().dump() << " vs " << c.b.ToJson().dump();
        // Swaps the operands, so the operator is checked for symmetry as well as for agreement
        // with Equals.
        EXPECT_EQ(c.b == c.a, c.equal);
        // Hashes are compared only for equal pairs, because unequal paths may share one. For the
        // Resources pair with two addresses this means the hash must not take in the address.
        if (c.equal) {
            EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode());
        }
    }
    const ResourcePath path(ResourceLocation::Resources, "Hero");
    // The cast selects the pointer overload, which treats null as unequal.
    EXPECT_FALSE(path.Equals(static_cast<const ResourcePath*>(nullptr)));
    EXPECT_TRUE(path.Equals(&path));
}

TEST(CatalogResourcePath, CloneAndCopyKeepAllThreeFields) {
    const ResourcePath path(ResourceLocation::AssetBundle, "x.vqb", "Name");
    const ResourcePath copy = path.Clone();
    EXPECT_EQ(copy.location, ResourceLocation::AssetBundle);
    EXPECT_EQ(copy.bundleUri, "x.vqb");
    EXPECT_EQ(copy.assetName, "Name");
}

TEST(CatalogResourcePath, ReadsItsStoredFormAndRefusesAnUnknownLocation) {
    // The location may be stored as a number, where 0 means AssetBundle, or as the name of the
    // enumerator.
    const ResourcePath numbered = ResourcePath::FromJson(
        engine::Json::parse(R"({"location": 0, "bundleUri": "a.vqb", "assetName": "A"})"));
    EXPECT_EQ(numbered, ResourcePath(ResourceLocation::AssetBundle, "a.vqb", "A"));
    const ResourcePath named =
        ResourcePath::FromJson(engine::Json::parse(R"({"location": "Resources", "assetName": "B"})"));
    EXPECT_EQ(named, ResourcePath(ResourceLocation::Resources, "B"));
    // Both bad inputs throw instead of falling back to a default: a number outside the known
    // locations, and an address that is not a string.
    EXPECT_THROW(ResourcePath::FromJson(engine::Json::parse(R"({"location": 2})")), engine::JsonDecodeError);
    EXPECT_THROW(ResourcePath::FromJson(engine::Json::parse(R"({"bundleUri": 5})")), engine::JsonDecodeError);
}

}  // namespace
