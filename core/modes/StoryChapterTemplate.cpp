/*
 * Turns a folder of JSON chapter documents into typed templates, and a template into live engine
 * objects. Loading goes through the files in name order and gathers a chapter or a problem line
 * for each, so one bad document doesn't stop the others. Decoding tests the shape of the data, not
 * its meaning: ranges, repeated identifiers and broken links pass through here. Building creates
 * the node objects first and links them afterwards, turning predecessor identifiers into
 * references.
 */
#include "core/modes/StoryChapterTemplate.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include "core/modes/StoryChapter.h"
#include "core/modes/StoryCombatNode.h"
#include "core/modes/StoryRewardNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/resources/Resources.h"
#include "utility/Format.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// `index` serves only the error texts, as in "storyNodes[2].type". Enemy and reward fields are
// both read whatever the kind; Build later copies just those that fit it.
StoryChapterTemplate::Node DecodeNode(const engine::Json& data, std::size_t index) {
    const std::string where = "storyNodes[" + std::to_string(index) + "]";
    if (!data.is_object()) throw engine::JsonDecodeError("Field '" + where + "' should be an object");
    StoryChapterTemplate::Node node;
    // The empty fallback matches neither kind, so a node without a type is refused like one with
    // an unknown type.
    const std::string type = engine::ReadField<std::string>(data, "type", std::string());
    if (type == "StoryCombatNode") {
        node.kind = StoryChapterTemplate::NodeKind::Combat;
    } else if (type == "StoryRewardNode") {
        node.kind = StoryChapterTemplate::NodeKind::Reward;
    } else {
        throw engine::JsonDecodeError("Field '" + where +
                                      ".type' should be \"StoryCombatNode\" or \"StoryRewardNode\"");
    }
    node.identifier = engine::ReadField<std::int32_t>(data, "identifier", 0);
    const std::vector<float> position = engine::ReadField<std::vector<float>>(data, "position", {});
    // An empty list is accepted and leaves the node at 0, 0; one number or three are an error.
    if (!position.empty() && position.size() != 2)
        throw engine::JsonDecodeError("Field '" + where + ".position' should be [x, y]");
    if (position.size() == 2) {
        node.x = position[0];
        node.y = position[1];
    }
    node.previousNodes = engine::ReadField<std::vector<std::int32_t>>(data, "previousNodes", {});
    node.enemyIdentifier = engine::ReadField<std::int32_t>(data, "enemyIdentifier", 0);
    node.enemyLevel = engine::ReadField<std::int32_t>(data, "enemyLevel", 0);
    node.isFinal = engine::ReadField<bool>(data, "isFinal", false);
    node.isCleared = engine::ReadField<bool>(data, "isCleared", false);
    node.rewardSet = RewardSet::FromJson(engine::ReadObject(data, "rewardSet"));
    return node;
}

}  // namespace

std::string StoryChapterTemplate::TemplateName() const {
    return utility::Format("StoryChapter{0:00}", identifier);
}

StoryChapter& StoryChapterTemplate::Build(engine::GameObject& root) const {
    StoryChapter& chapter = root.AddComponent<StoryChapter>();
    chapter.identifier = identifier;
    chapter.stageIdentifier = stageIdentifier;
    chapter.perCombatExperience = perCombatExperience;
    chapter.perCombatReward = perCombatReward;
    chapter.partialFinalReward = partialFinalReward;
    chapter.fullFinalReward = fullFinalReward;
    chapter.templateName = TemplateName();

    // Runs parallel to storyNodes: built[i] is the component made from storyNodes[i], which the
    // linking pass below relies on.
    std::vector<StoryNode*> built;
    built.reserve(storyNodes.size());
    for (const Node& data : storyNodes) {
        engine::GameObject& object = root.AddChild("Node" + std::to_string(data.identifier));
        object.transform().SetLocalPosition({data.x, data.y, 0.0f});
        StoryNode* node = nullptr;
        if (data.kind == NodeKind::Combat) {
            auto& combat = object.AddComponent<StoryCombatNode>();
            combat.enemyIdentifier = data.enemyIdentifier;
            combat.enemyLevel = data.enemyLevel;
            combat.isFinal = data.isFinal;
            combat.isCleared = data.isCleared;
            node = &combat;
        } else {
            auto& reward = object.AddComponent<StoryRewardNode>();
            reward.rewardSet = data.rewardSet;
            node = &reward;
        }
        node->identifier = data.identifier;
        built.push_back(node);
        chapter.storyNodes.emplace_back(node);
    }
    // Linking needs a pass of its own because a node may name a predecessor that stands later in
    // the document. If node 1 is listed first and names node 2, node 2 has no component yet during
    // the first pass.
    for (std::size_t i = 0; i < storyNodes.size(); ++i) {
        for (const std::int32_t previous : storyNodes[i].previousNodes) {
            // Takes the first node with the identifier, so when two nodes share one, links go to
            // the earlier.
            const auto found = std::find_if(built.begin(), built.end(), [&](const StoryNode* node) {
                return node->identifier == previous;
            });
            if (found != built.end()) built[i]->previousNodes.emplace_back(*found);
        }
    }
    return chapter;
}

std::shared_ptr<StoryChapterTemplate> StoryChapterTemplate::Decode(const engine::Json& data,
                                                                   engine::AssetReader&) {
    auto chapter = std::make_shared<StoryChapterTemplate>();
    chapter->identifier = engine::ReadField<std::int32_t>(data, "identifier", 0);
    chapter->name = engine::ReadField<std::string>(data, "name", std::string());
    chapter->stageIdentifier = engine::ReadField<std::int32_t>(data, "stageIdentifier", 0);
    chapter->perCombatExperience = engine::ReadField<std::int32_t>(data, "perCombatExperience", 0);
    chapter->perCombatReward = RewardSet::FromJson(engine::ReadObject(data, "perCombatReward"));
    chapter->partialFinalReward = RewardSet::FromJson(engine::ReadObject(data, "partialFinalReward"));
    chapter->fullFinalReward = RewardSet::FromJson(engine::ReadObject(data, "fullFinalReward"));
    const engine::Json* nodes = engine::detail::FindField(data, "storyNodes");
    // A document without this field gives a chapter with no nodes; a field of another type is an
    // error.
    if (nodes) {
        if (!nodes->is_array()) throw engine::JsonDecodeError("Field 'storyNodes' should be an array");
        chapter->storyNodes.reserve(nodes->size());
        for (std::size_t i = 0; i < nodes->size(); ++i)
            chapter->storyNodes.push_back(DecodeNode((*nodes)[i], i));
    }
    return chapter;
}

StoryChapterFolder StoryChapterFolder::Load(const fs::path& folder) {
    StoryChapterFolder result;
    std::error_code code;
    // With the error code overload a folder that can't be examined becomes a problem line instead
    // of an exception.
    if (!fs::is_directory(folder, code)) {
        result.problems.push_back(folder.string() + ": the story folder does not exist.");
        return result;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, code))
        if (entry.is_regular_file(code) && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting the paths keeps the problem lines, and
    // chapters that share an identifier, in the same order on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The asset is named by the file's stem relative to the folder: "first.json" is requested
        // as "first".
        const engine::AssetLoadResult loaded = engine::Resources::LoadFrom(
            folder, file.stem().string(), engine::AssetType::Of<StoryChapterTemplate>());
        // The static cast does no type test of its own and relies on the type requested above. A
        // null asset stays null and is reported below.
        auto chapter = std::static_pointer_cast<StoryChapterTemplate>(loaded.asset);
        if (!chapter) {
            result.problems.push_back(file.filename().string() + ": " +
                                      (loaded.error.empty() ? "not a story chapter." : loaded.error));
            continue;
        }
        result.chapters.push_back(std::move(chapter));
    }
    // Stable, so chapters with equal identifiers keep their file name order. StoryContentCheck
    // compares each identifier with its place in this list.
    std::stable_sort(result.chapters.begin(), result.chapters.end(),
                     [](const auto& a, const auto& b) { return a->identifier < b->identifier; });
    return result;
}

fs::path StoryChapterFolder::DefaultFolder() {
    // The chapters lie next to the resources root, not inside it: a root of "data/resources" gives
    // "data/story".
    return engine::Resources::Root().parent_path() / "story";
}

}  // namespace core
