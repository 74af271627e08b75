#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/resources/AssetBundle.h"
#include "platform/engine/resources/AssetBundleWriter.h"
#include "platform/engine/resources/BundleFormat.h"
#include "platform/engine/tests/ResourceTestAssets.h"
#include "testsupport/TestEngine.h"

namespace {

using engine::AssetBundle;
using engine::AssetBundleWriter;
using testsupport::TestNote;
using testsupport::TestOther;

engine::AssetDocument NoteDocument(const std::string& text, const std::string& next = {}) {
    engine::Json data = {{"text", text}};
    if (!next.empty()) data["next"] = next;
    return {"TestNote", data};
}

std::string SampleBundle() {
    AssetBundleWriter writer;
    std::string error;
    EXPECT_TRUE(writer.Add("Second", NoteDocument("two"), error)) << error;
    EXPECT_TRUE(writer.Add("First", NoteDocument("one", "Second"), error)) << error;
    EXPECT_TRUE(writer.Add("Other", {"TestOther", engine::Json::object()}, error)) << error;
    return writer.ToBytes();
}

// Recomputes the digest, so a test can reach the checks behind it with a hostile index.
std::string Resealed(std::string bytes) {
    const auto digest =
        engine::bundleformat::Sha256(std::string_view(bytes).substr(engine::bundleformat::kHeaderBytes));
    std::memcpy(bytes.data() + 24, digest.data(), digest.size());
    return bytes;
}

TEST(Bundle, WrittenAssetsReadBackByNameAndTypeWithReferencesInsideTheBundle) {
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(SampleBundle(), error);
    ASSERT_NE(bundle, nullptr) << error;
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"First", "Other", "Second"}));
    const auto first = bundle->LoadAsset<TestNote>("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "one");
    ASSERT_NE(first->next, nullptr);
    EXPECT_EQ(first->next->text, "two");
    EXPECT_EQ(bundle->LoadAsset<TestNote>("Other"), nullptr) << "another type is no result";
    EXPECT_EQ(bundle->LoadAsset<TestNote>("Missing"), nullptr);
    EXPECT_EQ(bundle->TypeOf("Other"), "TestOther");
}

TEST(Bundle, AnAssetOutlivesItsBundle) {
    std::string error;
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle(), error);
    const auto first = bundle->LoadAsset<TestNote>("First");
    bundle.reset();
    EXPECT_EQ(first->next->text, "two");
}

TEST(Bundle, TheSameContentPacksToTheSameBytes) {
    AssetBundleWriter reversed;
    std::string error;
    reversed.Add("Other", {"TestOther", engine::Json::object()}, error);
    reversed.Add("First", NoteDocument("one", "Second"), error);
    reversed.Add("Second", NoteDocument("two"), error);
    EXPECT_EQ(reversed.ToBytes(), SampleBundle());
}

TEST(Bundle, TheWriterRefusesWhatTheFormatCannotHold) {
    AssetBundleWriter writer;
    std::string error;
    EXPECT_TRUE(writer.Add("A", NoteDocument("a"), error));
    EXPECT_FALSE(writer.Add("A", NoteDocument("b"), error));
    EXPECT_FALSE(writer.Add("", NoteDocument("b"), error));
    EXPECT_FALSE(writer.Add(std::string(2000, 'x'), NoteDocument("b"), error));
    EXPECT_FALSE(writer.Add("B", {"", engine::Json::object()}, error));
    EXPECT_EQ(writer.Count(), 1u);
}

TEST(Bundle, EveryTruncationIsAFailedLoadWithAReason) {
    const std::string bytes = SampleBundle();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(bytes.substr(0, length), error), nullptr) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

TEST(Bundle, EveryFlippedByteIsCaught) {
    const std::string bytes = SampleBundle();
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(damaged, error), nullptr) << at;
    }
}

TEST(Bundle, AHostileIndexIsRefusedBeforeAnythingIsAllocated) {
    using namespace engine::bundleformat;
    struct Case {
        const char* name;
        std::size_t offset;
        std::uint64_t value;
        int width;
        const char* fragment;
    };
    const Case cases[] = {
        {"entry count", 12, 0xFFFFFFFFu, 4, "entry count"},
        {"name length", kHeaderBytes, 0xFFFF, 2, "impossible name"},
        {"data length", kHeaderBytes + 4, 0xFFFFFFF0u, 4, "more data"},
        {"version", 8, 7, 4, "version 7"},
    };
    for (const Case& c : cases) {
        std::string bytes = SampleBundle();
        for (int i = 0; i < c.width; ++i)
            bytes[c.offset + static_cast<std::size_t>(i)] = static_cast<char>((c.value >> (8 * i)) & 0xFF);
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(Resealed(bytes), error), nullptr) << c.name;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Bundle, ABrokenEntryIsABrokenAssetNotABrokenBundle) {
    AssetBundleWriter writer;
    std::string error;
    writer.Add("Bad", {"TestNote", engine::Json{{"text", 3}}}, error);
    const auto bundle = AssetBundle::LoadFromMemory(writer.ToBytes(), error);
    ASSERT_NE(bundle, nullptr);
    const engine::AssetLoadResult result = bundle->LoadAsset("Bad", engine::AssetType::Of<TestNote>());
    EXPECT_EQ(result.asset, nullptr);
    EXPECT_TRUE(result.broken);
    EXPECT_NE(result.error.find("[Bad]"), std::string::npos) << result.error;
}

TEST(Bundle, FilesLoadSynchronouslyAndThroughTheMainThreadQueue) {
    testsupport::TestEngine engine;
    const auto file = engine.DataDirectory() / "sample.vqb";
    AssetBundleWriter writer;
    std::string error;
    writer.Add("First", NoteDocument("one"), error);
    ASSERT_TRUE(writer.WriteFile(file, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(engine.DataDirectory() / "sample.vqb.partial"));

    EXPECT_NE(AssetBundle::LoadFromFile(file, error), nullptr) << error;
    EXPECT_EQ(AssetBundle::LoadFromFile(engine.DataDirectory() / "none.vqb", error), nullptr);

    const auto request = AssetBundle::LoadFromFileAsync(file);
    engine.Workers().WaitIdle();
    EXPECT_FALSE(request->isDone());
    engine.Step(0.016f);
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->assetBundle(), nullptr) << request->error();
    EXPECT_NE(request->TakeBundle()->LoadAsset<TestNote>("First"), nullptr);

    testsupport::WriteText(engine.DataDirectory() / "junk.vqb", std::string(200, 'j'));
    const auto junk = AssetBundle::LoadFromFileAsync(engine.DataDirectory() / "junk.vqb");
    engine.Workers().WaitIdle();
    engine.Step(0.016f);
    ASSERT_TRUE(junk->isDone());
    EXPECT_EQ(junk->assetBundle(), nullptr);
    EXPECT_NE(junk->error().find("not an asset bundle"), std::string::npos) << junk->error();
}

}  // namespace
