/*
 * Tells shared sets from freshly read ones by identity: a catalogue that took the checked set
 * holds the very same object, while one that read the files holds another with the same content.
 * Each test settles the resource root and whether the check runs before it makes a hub, because
 * these decide which sets the catalogue managers get.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/catalog/CatalogContent.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/StageManager.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

// The sets the content check read at start are handed on: the first catalogues take them instead of
// reading the files again, and a hub made later reads its own.

namespace {

namespace fs = std::filesystem;

fs::path PackedContent() {
    if (const char* build = std::getenv("VQ_BUILD_DIR")) return fs::path(build) / "content";
    return engine::Resources::DefaultContentDirectory();
}

class CheckedContentAtStart : public ::testing::Test {
protected:
    CheckedContentAtStart() { engine::Resources::SetRoot(PackedContent() / "resources"); }
    // Clears the static root so that the next test does not inherit this one's folder.
    ~CheckedContentAtStart() override { engine::Resources::SetRoot({}); }

    struct Catalogues {
        core::CharacterManager* heroes;
        core::StageManager* stages;
    };
    // Each call adds another hub beside the earlier ones, so the order of the calls decides which
    // is the first. The returned pointers belong to the hub's components.
    Catalogues MakeHub() {
        engine::GameObject& hub = engine.CreateGameObject("Hub");
        content::AddCatalogManagers(hub);
        return {hub.GetComponent<core::CharacterManager>(), hub.GetComponent<core::StageManager>()};
    }

    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
};

TEST_F(CheckedContentAtStart, TheFirstCataloguesTakeTheCheckedSetsAndALaterHubReadsItsOwn) {
    ASSERT_TRUE(content::CheckContent()) << log.Count(engine::LogType::Error);
    const content::CheckedContent* checked = content::FindCheckedContent();
    ASSERT_NE(checked, nullptr);
    ASSERT_NE(checked->heroes, nullptr);
    ASSERT_NE(checked->stages, nullptr);

    const Catalogues first = MakeHub();
    EXPECT_EQ(first.heroes->GetCharacterSet(), checked->heroes);
    EXPECT_EQ(first.stages->GetStageSet(), checked->stages);

    const Catalogues later = MakeHub();
    ASSERT_NE(later.heroes->GetCharacterSet(), nullptr);
    EXPECT_NE(later.heroes->GetCharacterSet(), checked->heroes);
    EXPECT_NE(later.stages->GetStageSet(), checked->stages);
    // A different object with an equal count: the later hub read the same files again.
    EXPECT_EQ(later.heroes->GetCharacterSet()->Count(), checked->heroes->Count());
}

TEST_F(CheckedContentAtStart, SetsCheckedInAnotherFolderAreNotHandedOn) {
    ASSERT_TRUE(content::CheckContent());
    // Kept so that the root can be put back below: the checked sets are found only while the root
    // is the folder they were read from.
    const fs::path checkedFrom = engine::Resources::Root();
    const testsupport::TempDirectory copy{"fendrel-content"};
    fs::copy(PackedContent() / "resources", copy.path() / "resources", fs::copy_options::recursive);
    engine::Resources::SetRoot(copy.path() / "resources");
    EXPECT_EQ(content::FindCheckedContent(), nullptr);
    const Catalogues hub = MakeHub();
    ASSERT_NE(hub.heroes->GetCharacterSet(), nullptr);
    // With the first root back, FindCheckedContent answers again, and the hub's set can be
    // compared with the checked one.
    engine::Resources::SetRoot(checkedFrom);
    EXPECT_NE(hub.heroes->GetCharacterSet(), content::FindCheckedContent()->heroes);
}

TEST_F(CheckedContentAtStart, WithoutACheckTheCataloguesReadTheSets) {
    // Holds only if no checked sets are left over from an earlier test in the same process.
    EXPECT_EQ(content::FindCheckedContent(), nullptr);
    const Catalogues hub = MakeHub();
    ASSERT_NE(hub.heroes->GetCharacterSet(), nullptr);
    EXPECT_GT(hub.heroes->GetCharacterSet()->Count(), 0);
    ASSERT_NE(hub.stages->GetStageSet(), nullptr);
}

}  // namespace
