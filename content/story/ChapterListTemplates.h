#pragma once

namespace engine {
class GameObject;
}

namespace interface {
class StoryChapterSelectionScreen;
class StoryVictoryScreen;
}  // namespace interface

namespace content {

// The chapter list of the main menu, under the menu's canvas: one chapter button per chapter the
// hub's story holds, in chapter order, the preview area beside them, back and continue.
interface::StoryChapterSelectionScreen& BuildChapterList(engine::GameObject& canvas);
// The screen shown once the whole story is completed, with its continue button.
interface::StoryVictoryScreen& BuildStoryVictory(engine::GameObject& canvas);

// The chapter button template ("ChapterButton") and one preview template per registered story
// chapter (its template name and "Preview", such as "StoryChapter01Preview"): the chapter's stage
// and the portraits of its foes. Registered after the story's chapter templates.
void RegisterChapterListTemplates();

}  // namespace content
