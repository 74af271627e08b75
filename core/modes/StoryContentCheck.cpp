/*
 * Checks story chapters against their own rules and against the hero and stage catalogues,
 * returning problems as text lines. The path-based Run loads the catalogues and the folder, then
 * hands them to the other Run, which tests the chapters as a sequence and calls CheckChapter for
 * the rules within each. Problems are collected instead of thrown, so one run shows as many as it
 * can. Nothing is kept between calls, and an empty list means that no rule was broken.
 */
#include "core/modes/StoryContentCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/catalog/CharacterSet.h"
#include "core/catalog/ContentCheck.h"
#include "core/catalog/StageSet.h"
#include "core/modes/StoryChapterTemplate.h"
#include "platform/engine/resources/Resources.h"

namespace core {

namespace fs = std::filesystem;

namespace {

using Node = StoryChapterTemplate::Node;
using NodeKind = StoryChapterTemplate::NodeKind;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Only a chapter without nodes ends the checks early. Otherwise they run to the end, so one
// mistake can give several lines: a wrong predecessor may be reported both as nonexistent and as
// making its node unreachable.
std::vector<std::string> StoryContentCheck::CheckChapter(const StoryChapterTemplate& chapter,
                                                         const std::vector<int>& heroIdentifiers,
                                                         const std::vector<int>& stageIdentifiers) {
    std::vector<std::string> problems;
    const std::string where = "chapter " + std::to_string(chapter.identifier);
    auto report = [&](const std::string& text) { problems.push_back(where + ": " + text); };
    auto reportNode = [&](const Node& node, const std::string& text) {
        problems.push_back(where + ": node " + std::to_string(node.identifier) + ": " + text);
    };

    if (chapter.identifier < 0 || chapter.identifier > 999) report("the identifier should be within 0..999.");
    if (!Contains(stageIdentifiers, chapter.stageIdentifier))
        report("stage " + std::to_string(chapter.stageIdentifier) + " is not in the stage catalogue.");
    if (chapter.perCombatExperience < 0) report("the experience per combat should not be negative.");
    if (chapter.storyNodes.empty()) {
        report("the chapter has no nodes.");
        // The rules below are all about nodes; going on would add lines about the start and the
        // final combat that follow from the empty list.
        return problems;
    }

    std::map<int, const Node*> byIdentifier;
    for (const Node& node : chapter.storyNodes) {
        if (node.identifier < 0 || node.identifier > 9999)
            reportNode(node, "the identifier should be within 0..9999.");
        // emplace keeps the first node and returns false for a later one with the same identifier.
        // Three nodes sharing an identifier therefore give two lines.
        if (!byIdentifier.emplace(node.identifier, &node).second)
            reportNode(node, "the identifier is used twice.");
        for (const int previous : node.previousNodes) {
            // Tested before existence, because a node that names itself does exist and would pass
            // that test.
            if (previous == node.identifier)
                reportNode(node, "the node is its own predecessor.");
            else if (std::none_of(chapter.storyNodes.begin(), chapter.storyNodes.end(),
                                  [&](const Node& other) { return other.identifier == previous; }))
                reportNode(node, "predecessor " + std::to_string(previous) + " does not exist.");
        }
        if (node.kind == NodeKind::Combat) {
            if (!Contains(heroIdentifiers, node.enemyIdentifier))
                reportNode(node, "opponent " + std::to_string(node.enemyIdentifier) +
                                     " is not in the hero catalogue.");
            if (node.enemyLevel < 0 || node.enemyLevel > 5)
                reportNode(node, "the opponent level should be within 0..5.");
        } else {
            if (node.isFinal) reportNode(node, "a reward node cannot be final.");
            // The map never lets a reward without predecessors be collected.
            if (node.previousNodes.empty()) reportNode(node, "a reward node needs a predecessor.");
        }
    }

    // Reachable in play: a combat node without predecessors, or any node after a reachable combat
    // node. Only won combats are traversed; a collected reward is not, so it opens nothing.
    std::set<int> reachable;
    // Kept apart from `reachable` because only combats open further nodes. A node whose sole
    // predecessor is a reward stays unreachable even when that reward can be collected.
    std::set<int> reachableCombats;
    // Repeats until a pass adds nothing, since nodes may be listed before their predecessors. With
    // combats listed as 3 (after 2), 2 (after 1) and 1, the passes add 1, then 2, then 3, and a
    // fourth ends the loop. Each further pass needs a new identifier, so cycles can't keep it
    // running.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Node& node : chapter.storyNodes) {
            if (reachable.contains(node.identifier)) continue;
            const bool start = node.previousNodes.empty() && node.kind == NodeKind::Combat;
            const bool linked =
                std::any_of(node.previousNodes.begin(), node.previousNodes.end(),
                            [&](int previous) { return reachableCombats.contains(previous); });
            // One reachable predecessor is enough, the same rule that
            // StoryModeManager::IsReachable applies in play.
            if (!start && !linked) continue;
            reachable.insert(node.identifier);
            if (node.kind == NodeKind::Combat) reachableCombats.insert(node.identifier);
            grew = true;
        }
    }
    if (std::none_of(chapter.storyNodes.begin(), chapter.storyNodes.end(), [](const Node& node) {
            return node.kind == NodeKind::Combat && node.previousNodes.empty();
        }))
        report("no combat node can be fought from the start.");
    // Testing the kind as well keeps a reward node marked final from counting as the chapter's
    // final combat.
    auto isFinal = [](const Node& node) { return node.kind == NodeKind::Combat && node.isFinal; };
    if (std::none_of(chapter.storyNodes.begin(), chapter.storyNodes.end(), isFinal))
        report("the chapter has no final combat.");
    else if (std::none_of(chapter.storyNodes.begin(), chapter.storyNodes.end(), [&](const Node& node) {
                 return isFinal(node) && reachable.contains(node.identifier);
             }))
        report("no final combat can be reached from the start.");
    for (const Node& node : chapter.storyNodes)
        if (!reachable.contains(node.identifier))
            reportNode(node, "the node cannot be reached from the start.");
    return problems;
}

std::vector<std::string> StoryContentCheck::Run(const fs::path& storyFolder,
                                                const fs::path& contentDirectory) {
    const fs::path resources = contentDirectory / "resources";
    // A catalogue that fails to load is passed on as null, and the other Run reports it.
    const auto heroes = std::static_pointer_cast<CharacterSet>(
        engine::Resources::LoadFrom(resources, ContentCheck::CharacterSetPath,
                                    engine::AssetType::Of<CharacterSet>())
            .asset);
    const auto stages = std::static_pointer_cast<StageSet>(
        engine::Resources::LoadFrom(resources, ContentCheck::StageSetPath, engine::AssetType::Of<StageSet>())
            .asset);
    return Run(StoryChapterFolder::Load(storyFolder), storyFolder, heroes.get(), stages.get());
}

std::vector<std::string> StoryContentCheck::Run(const StoryChapterFolder& folder, const fs::path& storyFolder,
                                                const CharacterSet* heroes, const StageSet* stages) {
    std::vector<std::string> problems;
    if (!heroes)
        problems.push_back(std::string(ContentCheck::CharacterSetPath) +
                           ": the hero catalogue does not read.");
    if (!stages)
        problems.push_back(std::string(ContentCheck::StageSetPath) + ": the stage catalogue does not read.");
    // When a catalogue is null its list stays empty, so each stage or opponent looked up in it is
    // reported too, after the line about the catalogue itself.
    std::vector<int> heroIdentifiers;
    if (heroes)
        for (const GameCharacter& hero : heroes->Characters()) heroIdentifiers.push_back(hero.Identifier());
    std::vector<int> stageIdentifiers;
    if (stages)
        for (const GameStage& stage : stages->Stages()) stageIdentifiers.push_back(stage.Identifier());

    problems.insert(problems.end(), folder.problems.begin(), folder.problems.end());
    // The cast makes both sides signed, matching the int constant.
    if (static_cast<int>(folder.chapters.size()) < MinimumChapters)
        problems.push_back(storyFolder.filename().string() + ": " + std::to_string(folder.chapters.size()) +
                           " chapters; the story needs at least " + std::to_string(MinimumChapters) + ".");
    for (std::size_t i = 0; i < folder.chapters.size(); ++i) {
        const StoryChapterTemplate& chapter = *folder.chapters[i];
        const std::string file = chapter.AssetName() + ".json";
        // Sorted by identifier, so the chain 1, 2, 3, ... holds when each sits at its place.
        if (chapter.identifier != static_cast<int>(i) + 1)
            problems.push_back(file + ": chapter " + std::to_string(chapter.identifier) +
                               ": expected chapter " + std::to_string(i + 1) +
                               " here (chapters unlock one another by identifier).");
        // CheckChapter doesn't know the file, so its name is put in front here, giving "file:
        // chapter 3: node 12: text".
        for (const std::string& problem : CheckChapter(chapter, heroIdentifiers, stageIdentifiers))
            problems.push_back(file + ": " + problem);
    }
    return problems;
}

// Doesn't treat an empty list specially: it gives a heading with 0 problems, so callers should
// test for emptiness first.
std::string StoryContentCheck::Describe(const std::vector<std::string>& problems) {
    std::string text = "The story content has " + std::to_string(problems.size()) + " problem(s):";
    for (const std::string& problem : problems) text += "\n  " + problem;
    return text;
}

}  // namespace core
