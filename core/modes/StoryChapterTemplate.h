#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/RewardSet.h"
#include "platform/engine/resources/Asset.h"

namespace engine {
class GameObject;
}

namespace core {

class StoryChapter;

// A story chapter as the content keeps it: one document per chapter (type "StoryChapterTemplate"),
// from which the chapter's object template is built. Nodes name their predecessors by identifier.
class StoryChapterTemplate : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "StoryChapterTemplate";

    enum class NodeKind { Combat, Reward };
    struct Node {
        NodeKind kind = NodeKind::Combat;
        std::int32_t identifier = 0;
        float x = 0;  // place on the chapter map
        float y = 0;
        std::vector<std::int32_t> previousNodes;
        std::int32_t enemyIdentifier = 0;  // combat nodes
        std::int32_t enemyLevel = 0;
        bool isFinal = false;
        bool isCleared = false;
        core::RewardSet rewardSet;  // reward nodes
    };

    std::int32_t identifier = 0;
    std::string name;  // editor data: what the designers call the chapter
    std::int32_t stageIdentifier = 0;
    std::int32_t perCombatExperience = 0;
    core::RewardSet perCombatReward;
    core::RewardSet partialFinalReward;
    core::RewardSet fullFinalReward;
    std::vector<Node> storyNodes;

    // The object template's name: "StoryChapter" and the identifier in two digits ("StoryChapter03").
    std::string TemplateName() const;
    // Builds the chapter on `root`: a StoryChapter there and one child object per node, linked to
    // its predecessors. A predecessor that the chapter does not hold is left out (the content check
    // reports it).
    StoryChapter& Build(engine::GameObject& root) const;

    // Throws engine::JsonDecodeError naming the field.
    static std::shared_ptr<StoryChapterTemplate> Decode(const engine::Json& data,
                                                        engine::AssetReader& reader);
};

// Every chapter document of a folder, ordered by chapter identifier, and a line for each document
// that could not be read (naming its file).
struct StoryChapterFolder {
    std::vector<std::shared_ptr<StoryChapterTemplate>> chapters;
    std::vector<std::string> problems;

    static StoryChapterFolder Load(const std::filesystem::path& folder);
    // Where the packed content keeps the chapters: "story" beside the resources folder.
    static std::filesystem::path DefaultFolder();
};

}  // namespace core
