/*
 * Exercises loading of JSON assets by name from a temporary folder, both directly and through the
 * engine's workers. The fixture points the global resource root at its folder before each test and
 * clears it afterwards. Tests write small asset files, load them and then inspect the object, the
 * returned error or the captured log. An asset that is simply absent gives a quiet null, whereas a
 * file that exists but is broken gives an error.
 */
#include <gtest/gtest.h>

#include "platform/engine/resources/Resources.h"
#include "testsupport/LogCapture.h"
#include "testsupport/ResourceTestAssets.h"
#include "testsupport/TestEngine.h"

namespace {

using engine::Resources;
using testsupport::Note;
using testsupport::TestNote;
using testsupport::TestOther;
using testsupport::WriteText;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(folder.path()); }
    void TearDown() override { Resources::SetRoot({}); }
    // The name may contain folders: "Notes/First" is written to Notes/First.json under the root.
    void Write(const std::string& name, const std::string& text) {
        WriteText(folder.path() / (name + ".json"), text);
    }

    testsupport::TempDirectory folder{"fendrel-resources"};
};

TEST_F(ResourcesTest, LoadsAnAssetByNameWithItsReferences) {
    Write("Notes/First", Note("one", "Notes/Second"));
    Write("Notes/Second", Note("two"));
    const std::shared_ptr<TestNote> note = Resources::Load<TestNote>("Notes/First");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "one");
    EXPECT_EQ(note->AssetName(), "Notes/First");
    // Loading the first asset also resolved the one it names, so the reference is a ready object
    // and not just a name.
    ASSERT_NE(note->next, nullptr);
    EXPECT_EQ(note->next->text, "two");
}

TEST_F(ResourcesTest, AnAssetOfAnotherTypeOrNameIsNoResultAndNoError) {
    Write("Notes/First", Note("one"));
    testsupport::LogCapture log(true);
    EXPECT_EQ(Resources::Load<TestOther>("Notes/First"), nullptr);
    EXPECT_EQ(Resources::Load<TestNote>("Notes/Missing"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheFolderNameNothing) {
    // This file really exists one level above the root, so a null for "../outside" comes from
    // refusing the name and not from a missing file. It lies outside the fixture's folder and is
    // therefore removed by hand below.
    WriteText(folder.path().parent_path() / "outside.json", Note("secret"));
    for (const char* name : {"../outside", "/etc/passwd", "", "a//b", "./Notes", "Notes/", "a\\b"}) {
        EXPECT_FALSE(Resources::IsValidName(name)) << name;
        EXPECT_EQ(Resources::Load<TestNote>(name), nullptr) << name;
    }
    std::filesystem::remove(folder.path().parent_path() / "outside.json");
    EXPECT_TRUE(Resources::IsValidName("Catalog/CharacterSet"));
}

TEST_F(ResourcesTest, BrokenFilesAreLoggedWithTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // The cases keep only a pointer into this string, so it must outlive them. Its 100000 nested
    // arrays have to end in an error at the depth limit, not in exhausted stack.
    const std::string deep =
        R"({"type": "TestNote", "data": {"x": )" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    const Case cases[] = {
        {"{not json", "not a JSON document"},
        {deep.c_str(), "nest deeper than 64 levels"},
        {R"({"type": "TestNote"})", "'data'"},
        {R"({"type": "TestNote", "data": {"text": 5}})", "text"},
        {R"({"type": "TestNote", "data": {"next": "Notes/Nowhere"}})", "Notes/Nowhere"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file and must get its own error, so a failed load may not
        // be remembered under the name.
        Write("Notes/Broken", c.text);
        testsupport::LogCapture log(true);
        EXPECT_EQ(Resources::Load<TestNote>("Notes/Broken"), nullptr) << c.text;
        // One failure logs one error, even when the fault is a reference inside the file that
        // leads nowhere.
        ASSERT_EQ(log.Count(engine::LogType::Error), 1) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Broken.json")) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.fragment)) << c.text;
    }
}

TEST_F(ResourcesTest, ReferenceCyclesAreBrokenDataNotARecursion) {
    Write("Loop/A", Note("a", "Loop/B"));
    Write("Loop/B", Note("b", "Loop/A"));
    // Loading A needs B, which needs A again. The load has to notice that A is still in progress
    // and return an error instead of descending for ever.
    const engine::AssetLoadResult result =
        Resources::LoadFrom(folder.path(), "Loop/A", engine::AssetType::Of<TestNote>());
    EXPECT_EQ(result.asset, nullptr);
    EXPECT_TRUE(result.broken);
    EXPECT_NE(result.error.find("refers back"), std::string::npos) << result.error;
}

TEST_F(ResourcesTest, AnAsyncLoadCompletesOnTheMainThreadDuringAFrame) {
    testsupport::TestEngine engine;
    Write("Notes/First", Note("one"));
    const auto request = Resources::LoadAsync<TestNote>("Notes/First");
    ASSERT_NE(request, nullptr);
    // Once the workers are idle the file work is over, so the request is held back only by the
    // main thread's next frame.
    engine.Workers().WaitIdle();
    EXPECT_FALSE(request->isDone()) << "the result waits for the main thread";
    engine.Step(0.016f);
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_EQ(std::static_pointer_cast<TestNote>(request->asset())->text, "one");

    const auto missing = Resources::LoadAsync<TestNote>("Notes/Missing");
    engine.Workers().WaitIdle();
    engine.Step(0.016f);
    ASSERT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    ASSERT_FALSE(missing->result());
    // Unlike the direct load, which just returns null, the request keeps an error that names the
    // file it looked for.
    EXPECT_NE(missing->result().Error().find("Missing.json"), std::string::npos) << missing->result().Error();
}

TEST_F(ResourcesTest, NoRequestIsMadeForAnInvalidNameOrWithoutAnEngine) {
    // Has to run before the engine below is constructed. The name itself is valid, so the null is
    // due to the absent engine.
    EXPECT_EQ(Resources::LoadAsync<TestNote>("Notes/First"), nullptr) << "no engine";
    testsupport::TestEngine engine;
    EXPECT_EQ(Resources::LoadAsync<TestNote>("../x"), nullptr);
}

}  // namespace
