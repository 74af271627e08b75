#include <gtest/gtest.h>

#include "core/modes/StoryChapter.h"
#include "core/modes/StoryChapterTemplate.h"
#include "core/modes/StoryNode.h"
#include "core/tests/FightTestHub.h"
#include "utility/InspectorAttributes.h"
#include "utility/MemberAttributes.h"

namespace {

using utility::LimitedAttribute;

TEST(EditorAttributes, TheShippedStoryStaysWithinTheEditorsLimits) {
    const LimitedAttribute* chapterLimits =
        utility::GetFieldAttribute<LimitedAttribute>(&core::StoryChapter::identifier);
    const LimitedAttribute* nodeLimits =
        utility::GetFieldAttribute<LimitedAttribute>(&core::StoryNode::identifier);
    ASSERT_NE(chapterLimits, nullptr);
    ASSERT_NE(nodeLimits, nullptr);
    EXPECT_EQ(chapterLimits->Max(), 999);
    EXPECT_EQ(nodeLimits->Max(), 9999);

    const core::StoryChapterFolder folder = core::StoryChapterFolder::Load(fighttest::StoryFolder());
    ASSERT_FALSE(folder.chapters.empty());
    for (const auto& chapter : folder.chapters) {
        EXPECT_GE(chapter->identifier, chapterLimits->Min());
        EXPECT_LE(chapter->identifier, chapterLimits->Max());
        for (const core::StoryChapterTemplate::Node& node : chapter->storyNodes) {
            EXPECT_GE(node.identifier, nodeLimits->Min()) << "chapter " << chapter->identifier;
            EXPECT_LE(node.identifier, nodeLimits->Max()) << "chapter " << chapter->identifier;
        }
    }
}

}  // namespace
