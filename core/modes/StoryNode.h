#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "utility/InspectorAttributes.h"
#include "utility/MemberAttributes.h"

namespace core {

class StoryChapter;

// A node of a chapter's map. It becomes reachable once one of its predecessors is traversed; a
// node without predecessors is reachable from the start.
class StoryNode : public engine::Component {
public:
    std::int32_t Identifier() const { return identifier; }
    // Empty entries (a predecessor destroyed apart from its chapter) are skipped by the rules.
    const std::vector<engine::Ref<StoryNode>>& PreviousNodes() const { return previousNodes; }
    // The chapter the node belongs to (the StoryChapter above it), or nullptr.
    StoryChapter* Chapter() const;

    std::int32_t identifier = 0;  // unique in the chapter; stored in the record
    std::vector<engine::Ref<StoryNode>> previousNodes;

    static const auto& InspectorAttributes() {
        static const auto attributes =
            std::tuple(utility::Annotate(&StoryNode::identifier, utility::LimitedAttribute(0, 9999)));
        return attributes;
    }
};

}  // namespace core
