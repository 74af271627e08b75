/*
 * Holds the packed game content against the attributes that are attached to fields for the editor.
 * Limits are looked up from a member pointer and compared with the story's identifiers. Null
 * warnings are gathered by walking a record's annotation list and testing the annotated members,
 * so a newly annotated field is covered without a change here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "core/catalog/CharacterSet.h"
#include "core/catalog/ContentCheck.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/GameCharacterSignatureMoves.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryChapterTemplate.h"
#include "core/modes/StoryNode.h"
#include "platform/engine/resources/AssetBundle.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/core/FightTestHub.h"
#include "utility/InspectorAttributes.h"
#include "utility/MemberAttributes.h"

namespace {

using utility::LimitedAttribute;
using utility::WarningIfNullAttribute;

// These two overloads give handles and shared pointers one common question. A warning attribute on
// a member of another type needs a further overload, or Unassigned does not compile.
template <class Kind>
bool Assigned(const engine::NamedHandle<Kind>& handle) {
    return handle.IsSet();
}
template <class T>
bool Assigned(const std::shared_ptr<T>& pointer) {
    return pointer != nullptr;
}

// The message of every field the record leaves unassigned although the editor warns about it.
template <class Record>
std::vector<std::string> Unassigned(const Record& record) {
    std::vector<std::string> messages;
    // InspectorAttributes returns a tuple of entries with different types. std::apply unpacks it
    // and the fold expression below runs check on them in order, so the messages keep the order of
    // the annotations.
    std::apply(
        [&](const auto&... annotation) {
            const auto check = [&](const auto& entry) {
                // The test is made at compile time. Entries with another attribute are discarded
                // before Assigned is looked up, so their members may be of types that Assigned
                // does not accept, such as numbers.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(entry.attribute)>,
                                             WarningIfNullAttribute>)
                    if (!Assigned(record.*entry.member)) messages.push_back(entry.attribute.WarningMessage());
            };
            (check(annotation), ...);
        },
        Record::InspectorAttributes());
    return messages;
}

TEST(EditorAttributes, TheShippedStoryStaysWithinTheEditorsLimits) {
    // The lookup gives a pointer that is null when the field has no such attribute, so both
    // results are asserted before they are used.
    const LimitedAttribute* chapterLimits =
        utility::GetFieldAttribute<LimitedAttribute>(&core::StoryChapter::identifier);
    const LimitedAttribute* nodeLimits =
        utility::GetFieldAttribute<LimitedAttribute>(&core::StoryNode::identifier);
    ASSERT_NE(chapterLimits, nullptr);
    ASSERT_NE(nodeLimits, nullptr);
    EXPECT_EQ(chapterLimits->Max(), 999);
    EXPECT_EQ(nodeLimits->Max(), 9999);

    const core::StoryChapterFolder folder = core::StoryChapterFolder::Load(fighttest::StoryFolder());
    // With an empty folder the loops below would check nothing and the test would still pass.
    ASSERT_FALSE(folder.chapters.empty());
    for (const auto& chapter : folder.chapters) {
        EXPECT_GE(chapter->identifier, chapterLimits->Min());
        EXPECT_LE(chapter->identifier, chapterLimits->Max());
        // The nodes come from the chapter template, while their limits are declared on
        // StoryNode::identifier.
        for (const core::StoryChapterTemplate::Node& node : chapter->storyNodes) {
            EXPECT_GE(node.identifier, nodeLimits->Min()) << "chapter " << chapter->identifier;
            EXPECT_LE(node.identifier, nodeLimits->Max()) << "chapter " << chapter->identifier;
        }
    }
}

TEST(EditorAttributes, TheShippedHeroesFillEveryFieldTheEditorWarnsAbout) {
    engine::Resources::SetRoot(fighttest::PackedContent() / "resources");
    const auto set = engine::Resources::Load<core::CharacterSet>(core::ContentCheck::CharacterSetPath);
    // The root is needed for this one load. It is reset before the first assertion, so a failing
    // one cannot leave the global setting behind.
    engine::Resources::SetRoot({});
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(Unassigned(*set), std::vector<std::string>{});
    for (const core::GameCharacter& hero : set->Characters()) {
        SCOPED_TRACE(hero.Name());
        ASSERT_NE(hero.SignatureMoves(), nullptr);
        EXPECT_EQ(Unassigned(*hero.SignatureMoves()), std::vector<std::string>{});
        // The set holds only paths to the definitions. Here the Android path is followed: the
        // bundle is opened from the packed folder and the asset is taken from it by name.
        const core::ResourcePath& path = hero.DefinitionPath().androidResourcePath;
        // The bundle address is optional and is dereferenced just below, so a hero without one has
        // to stop the test here.
        ASSERT_TRUE(path.bundleUri);
        auto bundle =
            engine::AssetBundle::LoadFromFile(fighttest::PackedContent() / "bundles" / *path.bundleUri);
        ASSERT_TRUE(bundle) << bundle.Error();
        const auto definition = (*bundle)->LoadAsset<core::CharacterDefinition>(path.assetName);
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(Unassigned(*definition), std::vector<std::string>{});
    }
}

}  // namespace
