#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace core {

class CharacterSet;
class StageSet;
class StoryChapterTemplate;
struct StoryChapterFolder;

// Checks the story's chapter documents before the game relies on them: every document reads; at
// least six chapters (the menu takes more than five completed ones for the whole story) with the
// identifiers 1, 2, 3, ... (each chapter unlocks the next by identifier); and in each chapter
// unique node identifiers, predecessors that exist, a start, a final combat reachable from it,
// every node reachable in play (through won combats: a collected reward opens nothing), stages
// and opponents of the shipped catalogues and levels within 0..5.
// Each problem is one line naming the file, the chapter and the node.
class StoryContentCheck {
public:
    static constexpr int MinimumChapters = 6;

    // Against the hero and stage sets of the content directory's resources. Empty when sound.
    static std::vector<std::string> Run(const std::filesystem::path& storyFolder,
                                        const std::filesystem::path& contentDirectory);
    // As Run, on chapters and sets read already (a set that did not read is null).
    static std::vector<std::string> Run(const StoryChapterFolder& folder,
                                        const std::filesystem::path& storyFolder, const CharacterSet* heroes,
                                        const StageSet* stages);
    // The rules within one chapter, given the catalogues' identifiers.
    static std::vector<std::string> CheckChapter(const StoryChapterTemplate& chapter,
                                                 const std::vector<int>& heroIdentifiers,
                                                 const std::vector<int>& stageIdentifiers);
    static std::string Describe(const std::vector<std::string>& problems);
};

}  // namespace core
