/*
 * Loads the story chapters from disk, registers a template for each, and keeps both the names and
 * the loaded folder in function-local statics. Registration fills that shared state; adding the
 * story manager and checking the content then read it, so registration has to come first for the
 * manager to receive any chapters.
 */
#include "content/story/StoryContent.h"

#include <filesystem>
#include <system_error>

#include "content/catalog/CatalogContent.h"
#include "core/modes/StoryChapterTemplate.h"
#include "core/modes/StoryContentCheck.h"
#include "core/modes/StoryModeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/resources/Resources.h"

namespace content {

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

// The chapters as last registered, and where they were read, for the story check to use.
struct RegisteredFolder {
    std::filesystem::path from;
    core::StoryChapterFolder folder;
};
RegisteredFolder& Registered() {
    static RegisteredFolder registered;
    return registered;
}

// The packed chapters; a development build whose packing does not carry them yet reads them
// where this build's sources keep them.
std::filesystem::path StoryFolder() {
    const std::filesystem::path packed = core::StoryChapterFolder::DefaultFolder();
    // With an error code the test returns false for a missing or unreadable path instead of
    // throwing.
    std::error_code code;
    if (std::filesystem::is_directory(packed, code)) return packed;
    // Two steps up from content/story/StoryContent.cpp is content, which gives content/data/story.
    // If that is no directory either, the packed path is returned.
    const std::filesystem::path sources =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "story";
    return std::filesystem::is_directory(sources, code) ? sources : packed;
}

}  // namespace

const std::vector<std::string>& RegisterStoryChapterTemplates() {
    std::vector<std::string>& names = Names();
    // Old templates go before the names are cleared, since the names are the only record here of
    // what to remove. The returned reference is to this same list, so a later call changes what
    // earlier callers see.
    for (const std::string& name : names) engine::TemplateRegistry::Remove(name);
    names.clear();
    RegisteredFolder& registered = Registered();
    registered.from = StoryFolder();
    registered.folder = core::StoryChapterFolder::Load(registered.from);
    const core::StoryChapterFolder& folder = registered.folder;
    // Problems are logged but do not stop the chapters that did load from being registered.
    for (const std::string& problem : folder.problems) engine::Log::Error("[StoryContent] " + problem);
    for (const std::shared_ptr<core::StoryChapterTemplate>& chapter : folder.chapters) {
        names.push_back(chapter->TemplateName());
        // The lambda holds its own shared pointer, so the chapter stays alive even after a later
        // load replaces the folder.
        engine::TemplateRegistry::Register(chapter->TemplateName(),
                                           [chapter](engine::GameObject& root) { chapter->Build(root); });
    }
    return names;
}

const std::vector<std::string>& StoryChapterTemplateNames() {
    return Names();
}

void AddStoryModeManager(engine::GameObject& hub) {
    auto& story = hub.AddChild("StoryModeManager").AddComponent<core::StoryModeManager>();
    for (const std::string& name : Names()) story.AddStoryChapterTemplate(name);
}

bool CheckStoryContent() {
    const std::filesystem::path contentDirectory = engine::Resources::Root().parent_path();
    const std::filesystem::path storyFolder = StoryFolder();
    // The chapters registered and the sets the content check read, when they come from here.
    const CheckedContent* kept = FindCheckedContent();
    const RegisteredFolder& registered = Registered();
    std::vector<std::string> problems;
    // Reuses what is in memory only if checked content exists and the chapters came from the
    // folder chosen now; otherwise the check is given the paths instead.
    if (kept && registered.from == storyFolder)
        problems = core::StoryContentCheck::Run(registered.folder, storyFolder, kept->heroes.get(),
                                                kept->stages.get());
    else
        problems = core::StoryContentCheck::Run(storyFolder, contentDirectory);
    if (problems.empty()) return true;
    engine::Log::Error(core::StoryContentCheck::Describe(problems));
    return false;
}

}  // namespace content
