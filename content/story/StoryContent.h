#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// Reads the story's chapter documents from the packed content ("story" beside the resources; in a
// development build whose packing does not carry them, content/data/story of its sources) and
// registers one object template per chapter ("StoryChapter01", ...). A document that cannot be
// read is logged and left out; the game goes on with the others. Returns the template names in
// chapter order (also kept for StoryChapterTemplateNames).
const std::vector<std::string>& RegisterStoryChapterTemplates();
const std::vector<std::string>& StoryChapterTemplateNames();

// The hub's story rules with every registered chapter template.
void AddStoryModeManager(engine::GameObject& hub);

// Holds the chapters to what the story needs (see StoryContentCheck) against the packed hero and
// stage catalogues. Problems are logged as one error; the answer is false when there are any.
bool CheckStoryContent();

}  // namespace content
