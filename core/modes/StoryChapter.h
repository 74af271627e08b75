#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/model/RewardSet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "utility/InspectorAttributes.h"
#include "utility/MemberAttributes.h"

namespace core {

class StoryCombatNode;
class StoryNode;

// The root of a chapter's object template: the chapter's stage, its nodes in chapter order and
// its rewards. The chapter map shows a copy made from the template named by TemplateName().
class StoryChapter : public engine::Component {
public:
    std::int32_t Identifier() const { return identifier; }
    std::int32_t StageIdentifier() const { return stageIdentifier; }
    const std::string& TemplateName() const { return templateName; }
    // A new list of the combat nodes, in chapter order.
    std::vector<StoryCombatNode*> StoryCombatNodes() const;
    // The first node with the identifier, or nullptr.
    StoryNode* GetNode(std::int32_t nodeIdentifier) const;

    std::int32_t identifier = 0;  // the record's chapter identifier
    std::int32_t stageIdentifier = 0;
    std::vector<engine::Ref<StoryNode>> storyNodes;
    std::int32_t perCombatExperience = 0;
    core::RewardSet perCombatReward;
    core::RewardSet partialFinalReward;
    core::RewardSet fullFinalReward;  // editor data; not read by the game
    std::string templateName;

    static const auto& InspectorAttributes() {
        static const auto attributes =
            std::tuple(utility::Annotate(&StoryChapter::identifier, utility::LimitedAttribute(0, 999)));
        return attributes;
    }
};

}  // namespace core
