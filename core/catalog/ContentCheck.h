#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace core {

class CharacterSet;
class StageSet;

// Checks a packed content directory (its "resources" folder and its "bundles" of .vqb files)
// before the game relies on it: the hero and stage sets read, identifiers are unique, the heroes
// are numbered 0 to their count - 1 (versus and practice draw their foe from that range), heroes 1,
// 17 and 19 and at least 30 heroes exist (the new record unlocks the first three, an achievement
// counts to the thirtieth), at least one stage exists and stage 0 among them (practice falls back
// to it), and every move, picture, clip, template and bundle an entry names is there. Each problem
// is one line naming the file and the entry.
class ContentCheck {
public:
    static constexpr const char* CharacterSetPath = "Catalog/CharacterSet";
    static constexpr const char* StageSetPath = "Catalog/StageSet";
    static constexpr const char* MediaLibraryPath = "Catalog/MediaLibrary";
    static constexpr int MinimumHeroes = 30;

    // Empty when the content is sound. `bundleBaseUri` is where relative bundle addresses point,
    // as the asset loader resolves them: empty means the "bundles" folder of the content, a file:
    // address another local folder, and in both the bundles must be there and sound; any other
    // address is a web one, whose bundles are downloaded when needed, so none is demanded here.
    static std::vector<std::string> Run(const std::filesystem::path& contentDirectory,
                                        const std::string& bundleBaseUri = {});
    // As Run, with the hero and stage sets it read (null where one does not read), so that the
    // start-up hands them on instead of reading the files again.
    struct Outcome {
        std::vector<std::string> problems;
        std::shared_ptr<CharacterSet> heroes;
        std::shared_ptr<StageSet> stages;
    };
    static Outcome Check(const std::filesystem::path& contentDirectory,
                         const std::string& bundleBaseUri = {});
    // The problems as one message for the log or the terminal.
    static std::string Describe(const std::vector<std::string>& problems);
};

}  // namespace core
