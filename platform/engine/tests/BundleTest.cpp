/*
 * Packs small documents with AssetBundleWriter and opens the bytes again with AssetBundle, from
 * memory, from a file and on a worker. Most tests start from SampleBundle, whose entry First
 * refers to Second, and then read it back, cut it, flip its bytes or overwrite index fields.
 * Failures are expected as results that carry a reason, and the tests compare parts of that text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/resources/AssetBundle.h"
#include "platform/engine/resources/AssetBundleWriter.h"
#include "platform/engine/resources/BundleFormat.h"
#include "testsupport/ResourceTestAssets.h"
#include "testsupport/TestEngine.h"

namespace {

using engine::AssetBundle;
using engine::AssetBundleWriter;
using testsupport::TestNote;
using testsupport::TestOther;

// The "next" field is left out when no name is given, so such a note refers to nothing.
engine::AssetDocument NoteDocument(const std::string& text, const std::string& next = {}) {
    engine::Json data = {{"text", text}};
    if (!next.empty()) data["next"] = next;
    return {"TestNote", data};
}

// Adds the entries out of name order on purpose, since readers expect the sorted list First,
// Other, Second. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
std::string SampleBundle() {
    AssetBundleWriter writer;
    EXPECT_TRUE(writer.Add("Second", NoteDocument("two")));
    EXPECT_TRUE(writer.Add("First", NoteDocument("one", "Second")));
    EXPECT_TRUE(writer.Add("Other", {"TestOther", engine::Json::object()}));
    return writer.ToBytes();
}

// Recomputes the digest, so a test can reach the checks behind it with a hostile index.
std::string Resealed(std::string bytes) {
    // The digest covers what follows the header, and its stored copy starts at byte 24. It has to
    // be computed after the index has been changed.
    const auto digest =
        engine::bundleformat::Sha256(std::string_view(bytes).substr(engine::bundleformat::HeaderBytes));
    std::memcpy(bytes.data() + 24, digest.data(), digest.size());
    return bytes;
}

TEST(Bundle, WrittenAssetsReadBackByNameAndTypeWithReferencesInsideTheBundle) {
    const engine::AssetBundleResult opened = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(opened) << opened.Error();
    const AssetBundle* bundle = opened->get();
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"First", "Other", "Second"}));
    const auto first = bundle->LoadAsset<TestNote>("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "one");
    // The reference was stored as the name "Second" and comes back as a loaded object.
    ASSERT_NE(first->next, nullptr);
    EXPECT_EQ(first->next->text, "two");
    EXPECT_EQ(bundle->LoadAsset<TestNote>("Other"), nullptr) << "another type is no result";
    EXPECT_EQ(bundle->LoadAsset<TestNote>("Missing"), nullptr);
    EXPECT_EQ(bundle->TypeOf("Other"), "TestOther");
}

TEST(Bundle, AnAssetOutlivesItsBundle) {
    std::unique_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(SampleBundle()).Value();
    const auto first = bundle->LoadAsset<TestNote>("First");
    bundle.reset();
    // Both the note and the one it refers to must stay usable, so neither may depend on memory
    // owned by the bundle.
    EXPECT_EQ(first->next->text, "two");
}

TEST(Bundle, TheSameContentPacksToTheSameBytes) {
    AssetBundleWriter reversed;
    ASSERT_TRUE(reversed.Add("Other", {"TestOther", engine::Json::object()}));
    ASSERT_TRUE(reversed.Add("First", NoteDocument("one", "Second")));
    ASSERT_TRUE(reversed.Add("Second", NoteDocument("two")));
    // The entries went in as Other, First, Second here and as Second, First, Other in the sample;
    // equal bytes show that the order of Add does not matter.
    EXPECT_EQ(reversed.ToBytes(), SampleBundle());
}

TEST(Bundle, TheWriterRefusesWhatTheFormatCannotHold) {
    AssetBundleWriter writer;
    ASSERT_TRUE(writer.Add("A", NoteDocument("a")));
    struct Case {
        std::string name;
        engine::AssetDocument document;
        const char* reason;
    };
    const Case cases[] = {
        {"A", NoteDocument("b"), "the entry 'A' is given twice"},
        {"", NoteDocument("b"), "is empty or longer than 1024 bytes"},
        {std::string(2000, 'x'), NoteDocument("b"), "is empty or longer than 1024 bytes"},
        {"B", {"", engine::Json::object()}, "the entry 'B' has an empty or overlong type"},
    };
    for (const Case& c : cases) {
        const utility::Status added = writer.Add(c.name, c.document);
        ASSERT_FALSE(added) << c.reason;
        EXPECT_NE(added.Error().find(c.reason), std::string::npos) << added.Error();
    }
    // Refused entries must leave the writer as it was, with "A" alone in it.
    EXPECT_EQ(writer.Count(), 1u);
}

TEST(Bundle, EveryTruncationIsAFailedLoadWithAReason) {
    const std::string bytes = SampleBundle();
    // Runs from no bytes at all up to one byte short of the whole bundle.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const engine::AssetBundleResult opened = AssetBundle::LoadFromMemory(bytes.substr(0, length));
        ASSERT_FALSE(opened) << length;
        // rfind with position 0 matches only at the start, so this asks whether the error begins
        // with the source, "memory: ".
        EXPECT_EQ(opened.Error().rfind("memory: ", 0), 0u) << length << ": " << opened.Error();
    }
}

TEST(Bundle, EveryFlippedByteIsCaught) {
    const std::string bytes = SampleBundle();
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // XOR with a value other than 0 changes every byte it is applied to, so no round tests an
        // undamaged bundle.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        EXPECT_FALSE(AssetBundle::LoadFromMemory(damaged)) << at;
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
    // Offsets 8 and 12 lie in the header. The index begins at HeaderBytes, where the first entry
    // has a two-byte name length and, four bytes in, its data length.
    const Case cases[] = {
        {"entry count", 12, 0xFFFFFFFFu, 4, "entry count"},
        {"name length", HeaderBytes, 0xFFFF, 2, "impossible name"},
        {"data length", HeaderBytes + 4, 0xFFFFFFF0u, 4, "more data"},
        {"version", 8, 7, 4, "version 7"},
    };
    for (const Case& c : cases) {
        std::string bytes = SampleBundle();
        // Writes the value with the lowest byte first: version 7 in four bytes becomes 07 00 00
        // 00.
        for (int i = 0; i < c.width; ++i)
            bytes[c.offset + static_cast<std::size_t>(i)] = static_cast<char>((c.value >> (8 * i)) & 0xFF);
        // Sealing the bytes again keeps a digest mismatch from hiding the check that each case is
        // after.
        const engine::AssetBundleResult opened = AssetBundle::LoadFromMemory(Resealed(bytes));
        ASSERT_FALSE(opened) << c.name;
        EXPECT_NE(opened.Error().find(c.fragment), std::string::npos) << c.name << ": " << opened.Error();
    }
}

TEST(Bundle, ABrokenEntryIsABrokenAssetNotABrokenBundle) {
    AssetBundleWriter writer;
    // The text is a number where a note needs a string. The writer accepts it, and the bundle
    // opens; the fault shows when the asset is loaded.
    ASSERT_TRUE(writer.Add("Bad", {"TestNote", engine::Json{{"text", 3}}}));
    const engine::AssetBundleResult bundle = AssetBundle::LoadFromMemory(writer.ToBytes());
    ASSERT_TRUE(bundle) << bundle.Error();
    const engine::AssetLoadResult result = (*bundle)->LoadAsset("Bad", engine::AssetType::Of<TestNote>());
    EXPECT_EQ(result.asset, nullptr);
    // The flag sets a damaged asset apart from a name that holds nothing, as both give a null
    // asset.
    EXPECT_TRUE(result.broken);
    EXPECT_NE(result.error.find("[Bad]"), std::string::npos) << result.error;
}

TEST(Bundle, FilesLoadSynchronouslyAndThroughTheMainThreadQueue) {
    testsupport::TestEngine engine;
    const auto file = engine.DataDirectory() / "sample.vqb";
    AssetBundleWriter writer;
    ASSERT_TRUE(writer.Add("First", NoteDocument("one")));
    const utility::Status written = writer.WriteFile(file);
    ASSERT_TRUE(written) << written.Error();
    // A finished write must not leave its partial file beside the bundle.
    EXPECT_FALSE(std::filesystem::exists(engine.DataDirectory() / "sample.vqb.partial"));

    const engine::AssetBundleResult read = AssetBundle::LoadFromFile(file);
    EXPECT_TRUE(read) << read.Error();
    const engine::AssetBundleResult none = AssetBundle::LoadFromFile(engine.DataDirectory() / "none.vqb");
    ASSERT_FALSE(none);
    EXPECT_NE(none.Error().find("none.vqb: there is no such file"), std::string::npos) << none.Error();

    const auto request = AssetBundle::LoadFromFileAsync(file);
    // The worker is done after this, yet the request is not: completion waits in the main-thread
    // queue until the next Step.
    engine.Workers().WaitIdle();
    EXPECT_FALSE(request->isDone());
    engine.Step(0.016f);
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->assetBundle(), nullptr) << request->result().Error();
    // TakeBundle hands over ownership, so the request has no bundle to show afterwards.
    EXPECT_NE(request->TakeBundle().Value()->LoadAsset<TestNote>("First"), nullptr);
    EXPECT_EQ(request->assetBundle(), nullptr) << "the bundle was handed over";

    // A file that exists but holds something else must also complete its request, with the reason
    // in the result.
    testsupport::WriteText(engine.DataDirectory() / "junk.vqb", std::string(200, 'j'));
    const auto junk = AssetBundle::LoadFromFileAsync(engine.DataDirectory() / "junk.vqb");
    engine.Workers().WaitIdle();
    engine.Step(0.016f);
    ASSERT_TRUE(junk->isDone());
    EXPECT_EQ(junk->assetBundle(), nullptr);
    ASSERT_FALSE(junk->result());
    EXPECT_NE(junk->result().Error().find("not an asset bundle"), std::string::npos)
        << junk->result().Error();
}

}  // namespace
