/*
 * Tests the shipped story chapters and the check that guards them. The first tests read the real
 * files, look at the shape of each chapter and play it through the story manager until no combat
 * is left. The others copy the files to a temporary folder, break them there and expect the check
 * to name the fault. A chapter is a graph in which each node lists its predecessors, so the ways
 * on from a node have to be found by turning those lists round.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "core/modes/StoryChapter.h"
#include "core/modes/StoryChapterTemplate.h"
#include "core/modes/StoryCombatNode.h"
#include "core/modes/StoryContentCheck.h"
#include "core/modes/StoryRewardNode.h"
#include "platform/engine/Scene.h"
#include "testsupport/core/FightTestHub.h"

namespace {

namespace fs = std::filesystem;
using core::StoryChapterFolder;
using core::StoryChapterTemplate;
using core::StoryContentCheck;

engine::Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return engine::Json::parse(in);
}

TEST(StoryContent, TheShippedStoryPassesTheCheck) {
    ASSERT_TRUE(fs::is_directory(fighttest::StoryFolder())) << fighttest::StoryFolder();
    const std::vector<std::string> problems =
        StoryContentCheck::Run(fighttest::StoryFolder(), fighttest::PackedContent());
    EXPECT_TRUE(problems.empty()) << StoryContentCheck::Describe(problems);
}

TEST(StoryContent, EveryChapterBranchesAndTheOpponentsGrowStronger) {
    const StoryChapterFolder folder = StoryChapterFolder::Load(fighttest::StoryFolder());
    ASSERT_TRUE(folder.problems.empty());
    ASSERT_GE(folder.chapters.size(), 6u);
    // Starts below the lowest value that strongest can take, so the first chapter passes the
    // comparison whatever its level.
    int previousStrongest = -1;
    for (const auto& chapter : folder.chapters) {
        SCOPED_TRACE(chapter->identifier);
        // Maps a node to the number of nodes that name it as a predecessor. If two nodes both list
        // 301, the entry for 301 is 2, which is the branch looked for below; a node with nothing
        // after it has no entry.
        std::map<int, int> successors;
        int strongest = 0;
        int combats = 0;
        int rewards = 0;
        for (const StoryChapterTemplate::Node& node : chapter->storyNodes) {
            for (const int previous : node.previousNodes) ++successors[previous];
            if (node.kind == StoryChapterTemplate::NodeKind::Combat) {
                ++combats;
                strongest = std::max(strongest, node.enemyLevel);
            } else {
                ++rewards;
                EXPECT_FALSE(node.rewardSet.IsEmpty());
            }
        }
        EXPECT_TRUE(std::any_of(successors.begin(), successors.end(), [](const auto& s) {
            return s.second >= 2;
        })) << "a node with two ways on";
        EXPECT_GE(combats, 5);
        EXPECT_GE(rewards, 1);
        // Chapters may be equally strong in a row; only a drop fails.
        EXPECT_GE(strongest, previousStrongest);
        EXPECT_FALSE(chapter->partialFinalReward.IsEmpty());
        EXPECT_GT(chapter->perCombatExperience, 0);
        previousStrongest = strongest;
    }
}

// Each chapter played by the story's own rules: always the first available combat, always won.
TEST(StoryContent, EveryShippedChapterCanBePlayedToItsEnd) {
    const StoryChapterFolder folder = StoryChapterFolder::Load(fighttest::StoryFolder());
    fighttest::TestHub hub;
    std::vector<std::string> names;
    for (const auto& chapter : folder.chapters) {
        names.push_back(chapter->TemplateName());
        engine::TemplateRegistry::Register(chapter->TemplateName(),
                                           [chapter](engine::GameObject& root) { chapter->Build(root); });
        ASSERT_NE(hub.story->AddStoryChapterTemplate(chapter->TemplateName()), nullptr);
    }
    for (const auto& chapter : folder.chapters) {
        SCOPED_TRACE(chapter->identifier);
        // The traversed nodes are kept in the record and not in the chapter, so those of the
        // chapter played before have to be cleared first.
        hub.Record().currentChapterTraversedNodes.clear();
        hub.story->InitializeStoryChapter(chapter->identifier);
        ASSERT_NE(hub.story->CurrentStoryChapterTemplate(), nullptr);
        int won = 0;
        while (!hub.story->IsChapterCompleted()) {
            const int node = hub.story->FirstAvailableCombatNodeIdentifier();
            // An identifier of -1 means that no combat is open. Inside this loop that is a dead
            // end, because the chapter is not completed yet; in the loop further down it is the
            // normal way to finish.
            ASSERT_NE(node, -1) << "stuck before the final combat";
            // Marking the node as traversed stands for winning it; no fight is run. It also opens
            // the nodes behind it for the next round.
            hub.Record().AddTraversedStoryNode(node);
            // Ends the test when fifty wins have not completed the chapter, instead of looping
            // forever if the same node kept coming back.
            ASSERT_LT(++won, 50);
        }
        // Played on past the final combat, every node of the map comes within reach.
        for (int node; (node = hub.story->FirstAvailableCombatNodeIdentifier()) != -1;)
            hub.Record().AddTraversedStoryNode(node);
        const core::StoryChapter& built = *hub.story->CurrentStoryChapterTemplate();
        for (const engine::Ref<core::StoryNode>& node : built.storyNodes) {
            // A node is within reach when it has no predecessors or when at least one of them was
            // traversed; they need not all be.
            bool open = node->PreviousNodes().empty();
            for (const engine::Ref<core::StoryNode>& previous : node->PreviousNodes())
                open = open || hub.Record().IsStoryNodeTraversed(previous->Identifier());
            EXPECT_TRUE(open) << "node " << node->Identifier();
        }
    }
    for (const std::string& name : names) engine::TemplateRegistry::Remove(name);
}

// Works on a copy of the story folder, so the edits never touch the shipped files.
class StoryBrokenContent : public ::testing::Test {
protected:
    // This copy does not overwrite: copying onto files that are already there is an error. A test
    // that calls it again must remove the copied folder first.
    void SetUp() override {
        fs::copy(fighttest::StoryFolder(), copy.path() / "story", fs::copy_options::recursive);
    }
    // On a path, += appends without a separator and is applied last, so chapter 3 gives
    // Chapter03.json and not Chapter0/3.json.
    fs::path File(int chapter) const {
        return copy.path() / "story" / (chapter < 10 ? "Chapter0" : "Chapter") +=
               std::to_string(chapter) + ".json";
    }
    // The edit works in place on the object under "data", and the rest of the document goes back
    // as it was read. The output stream is a temporary that closes at the end of its statement, so
    // the file is complete when the check reads it.
    void Edit(int chapter, const std::function<void(engine::Json& data)>& edit) {
        engine::Json document = ReadJson(File(chapter));
        edit(document["data"]);
        std::ofstream(File(chapter)) << document.dump(2);
    }
    // Returns a reference into data, so an assignment through it changes the document. It throws
    // when the node is missing, so a case that no longer fits the shipped files fails with a clear
    // reason.
    static engine::Json& NodeOf(engine::Json& data, int identifier) {
        for (engine::Json& node : data["storyNodes"])
            if (node["identifier"] == identifier) return node;
        throw std::runtime_error("no node " + std::to_string(identifier));
    }
    // The edited story is checked against the packed heroes and stages, which stay as shipped.
    std::string Problems() const {
        return StoryContentCheck::Describe(
            StoryContentCheck::Run(copy.path() / "story", fighttest::PackedContent()));
    }

    testsupport::TempDirectory copy{"fendrel-story"};
};

TEST_F(StoryBrokenContent, EachProblemNamesTheFileTheChapterAndTheNode) {
    // Only the fragment has to appear in the text, since one edit can raise further problems:
    // renumbering node 203 as 202 would also break any node that names 203 as its predecessor.
    struct Case {
        const char* name;
        int chapter;
        std::function<void(engine::Json&)> edit;
        std::string fragment;
    };
    // Messages give both the file name and the identifier inside the file, and the gap case shows
    // them part: Chapter04.json then holds chapter 40. Behind 1, 2, 3, 5 and 6 it stands sixth,
    // hence the expected 6. The last fragment ends after the file name and leaves the wording of
    // the type error open.
    const std::vector<Case> cases = {
        {"duplicate node", 2, [](engine::Json& d) { NodeOf(d, 203)["identifier"] = 202; },
         "Chapter02.json: chapter 2: node 202: the identifier is used twice."},
        {"missing predecessor", 3,
         [](engine::Json& d) {
             NodeOf(d, 305)["previousNodes"] = {303, 377};
         },
         "Chapter03.json: chapter 3: node 305: predecessor 377 does not exist."},
        {"no final combat", 1, [](engine::Json& d) { NodeOf(d, 107)["isFinal"] = false; },
         "Chapter01.json: chapter 1: the chapter has no final combat."},
        {"final behind a reward", 1, [](engine::Json& d) { NodeOf(d, 107)["previousNodes"] = {102}; },
         "Chapter01.json: chapter 1: no final combat can be reached from the start."},
        {"nodes in a loop", 4, [](engine::Json& d) { NodeOf(d, 408)["previousNodes"] = {409}; },
         "Chapter04.json: chapter 4: node 408: the node cannot be reached from the start."},
        {"no start", 1, [](engine::Json& d) { NodeOf(d, 101)["previousNodes"] = {107}; },
         "Chapter01.json: chapter 1: no combat node can be fought from the start."},
        {"unknown opponent", 5, [](engine::Json& d) { NodeOf(d, 503)["enemyIdentifier"] = 404; },
         "Chapter05.json: chapter 5: node 503: opponent 404 is not in the hero catalogue."},
        {"opponent level", 6, [](engine::Json& d) { NodeOf(d, 611)["enemyLevel"] = 7; },
         "Chapter06.json: chapter 6: node 611: the opponent level should be within 0..5."},
        {"unknown stage", 2, [](engine::Json& d) { d["stageIdentifier"] = 70; },
         "Chapter02.json: chapter 2: stage 70 is not in the stage catalogue."},
        {"reward without a way in", 3,
         [](engine::Json& d) { NodeOf(d, 302)["previousNodes"] = engine::Json::array(); },
         "Chapter03.json: chapter 3: node 302: a reward node needs a predecessor."},
        {"gap in the chain", 4, [](engine::Json& d) { d["identifier"] = 40; },
         "Chapter04.json: chapter 40: expected chapter 6 here"},
        {"wrong field type", 5, [](engine::Json& d) { d["perCombatExperience"] = "lots"; },
         "Chapter05.json: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so that the faults do not pile up from one case to
        // the next.
        fs::remove_all(copy.path() / "story");
        SetUp();
        Edit(c.chapter, c.edit);
        const std::string problems = Problems();
        EXPECT_NE(problems.find(c.fragment), std::string::npos) << problems;
    }
}

TEST_F(StoryBrokenContent, AnUnreadableChapterIsLeftOutAndTheOthersLoad) {
    // Two different faults: chapter 3 is there but cannot be parsed, chapter 6 is gone. Loading
    // reports only the first, since it sees no file for the other; the lost chapter shows up in
    // the check, which counts the four that are left.
    std::ofstream(File(3)) << "{ not json";
    fs::remove(File(6));
    const StoryChapterFolder folder = StoryChapterFolder::Load(copy.path() / "story");
    EXPECT_EQ(folder.chapters.size(), 4u);
    ASSERT_EQ(folder.problems.size(), 1u);
    EXPECT_NE(folder.problems[0].find("Chapter03.json"), std::string::npos) << folder.problems[0];
    const std::string problems = Problems();
    EXPECT_NE(problems.find("4 chapters; the story needs at least 6."), std::string::npos) << problems;

    // A folder that does not exist gives one problem and no chapters, and the call still returns
    // normally.
    const StoryChapterFolder none = StoryChapterFolder::Load(copy.path() / "nowhere");
    EXPECT_TRUE(none.chapters.empty());
    EXPECT_EQ(none.problems.size(), 1u);
}

}  // namespace
